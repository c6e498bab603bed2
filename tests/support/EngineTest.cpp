/*
 * Ends a test by shutting the engine down and comparing the bad resources in the log with those
 * the test announced. Either side without a match is a failure. A name matches when it occurs
 * anywhere in a report, so part of a path is enough.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Application.h"

namespace support {
namespace {

constexpr std::size_t kLinesShownOnFailure = 30;

bool names(const std::string& report, const std::string& resource) {
    return report.find(resource) != report.npos;
}

} // namespace

void EngineTest::TearDown() {
    // Comes first, so that what is logged during the shutdown is checked too.
    engine::shutDown();
    _checkBadResources();
    // Comes after the check, so that its failures also print the log.
    if (HasFailure()) {
        std::printf("The log ended:\n%s", debugLines.lastLines(kLinesShownOnFailure).c_str());
    }
}

void EngineTest::_checkBadResources() const {
    const auto reports = debugLines.badResourceReports();
    for (const std::string& report : reports) {
        if (std::ranges::none_of(_expectedBadResources, std::bind_front(names, report))) {
            ADD_FAILURE() << report;
        }
    }
    for (const std::string& resource : _expectedBadResources) {
        if (std::ranges::none_of(reports, [&](const std::string& report) { return names(report, resource); })) {
            ADD_FAILURE() << resource << " was not reported as a bad resource";
        }
    }
}

} // namespace support
