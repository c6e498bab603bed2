/*
 * Reads the time through one replaceable clock: unixTime() is derived from wallClock(), so a clock
 * set by setWallClock() governs milliseconds and whole seconds alike.
 */
#include "engine/base/Time.h"

namespace engine {
namespace {

std::function<std::chrono::milliseconds()> otherClock;

} // namespace

std::chrono::milliseconds wallClock() {
    using namespace std::chrono;
    return otherClock ? otherClock() : duration_cast<milliseconds>(system_clock::now().time_since_epoch());
}

std::int64_t unixTime() {
    return wallClock() / 1s;
}

void setWallClock(std::function<std::chrono::milliseconds()> clock) {
    otherClock = std::move(clock);
}

} // namespace engine
