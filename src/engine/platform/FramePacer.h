#pragma once

#include <chrono>

#include "engine/base/Time.h"

namespace engine {

/// Turns the passing of real time into steps of a fixed length, whatever the display's own rate.
class FramePacer {
public:
    using Time = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

    static constexpr int kMaxCatchUp = 4;

    /// The first step is due at once.
    explicit FramePacer(Time now) : _nextStep(now) {}

    /// How many steps to make now. Time that is owed beyond the limit is given up.
    [[nodiscard]] int takeDueSteps(Time now, Seconds interval);
    [[nodiscard]] Time nextStep() const { return _nextStep; }

private:
    Time _nextStep;
};

} // namespace engine
