#pragma once

// The one fixture. A test acts as a player does, on a clock that it steps itself, and looks at what a player or the
// server would see; Harness.h has the means. Each test has a process, and a writable directory, of its own. A resource
// that is asked for and is missing or corrupt fails the test.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace support {

class EngineTest : public testing::Test, public Harness {
protected:
    void SetUp() override { start(); }
    void TearDown() override;

    /// The test means to ask for this missing or corrupt resource, and fails unless it is reported.
    void expectBadResource(std::string_view name) { _expectedBadResources.emplace_back(name); }

private:
    void _checkBadResources() const;

    std::vector<std::string> _expectedBadResources;
};

} // namespace support
