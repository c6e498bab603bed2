/*
 * Catches the log's lines as they are written and lets a test search them. One mutex guards both
 * collections, as lines may come from other threads.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace support {
namespace {

constexpr std::size_t kLinesKept = 4096;

} // namespace

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        // When full, the oldest line goes and holds() no longer finds it, while reports of bad
        // resources stay.
        if (_lines.size() == kLinesKept) {
            _lines.pop_front();
        }
        _lines.emplace_back(line);
        if (kind == engine::LogKind::BadResource) {
            _badResourceReports.emplace(line);
        }
    });
}

LogCapture::~LogCapture() {
    // The sink points to this object, so it must not outlive it.
    engine::setLogSink({});
}

bool LogCapture::holds(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::string LogCapture::lastLines(std::size_t count) const {
    const std::scoped_lock lock(_mutex);
    std::string text;
    // min() keeps the unsigned start from wrapping: with 3 lines, a count of 5 starts at 0.
    for (std::size_t index = _lines.size() - std::min(count, _lines.size()); index < _lines.size(); ++index) {
        text += _lines[index] + '\n';
    }
    return text;
}

std::set<std::string> LogCapture::badResourceReports() const {
    const std::scoped_lock lock(_mutex);
    return _badResourceReports;
}

void LogCapture::clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

} // namespace support
