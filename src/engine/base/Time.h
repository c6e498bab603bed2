#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Sums of frame times miss round numbers by a hair; what is due within this much is due now.
inline constexpr Seconds kTimeTolerance = 1us;

/// The time of day, since the Unix epoch.
[[nodiscard]] std::chrono::milliseconds wallClock();

/// The same in whole seconds.
[[nodiscard]] std::int64_t unixTime();

/// Puts another clock in the system's place; an empty one brings the system's back.
void setWallClock(std::function<std::chrono::milliseconds()> clock);

} // namespace engine
