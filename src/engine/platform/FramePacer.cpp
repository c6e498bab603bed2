/*
 * Counts due steps by moving the deadline on, up to the limit.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

int FramePacer::takeDueSteps(Time now, Seconds interval) {
    int steps = 0;
    for (; _nextStep <= now && steps < kMaxCatchUp; ++steps) {
        _nextStep += interval;
    }
    // Still behind after four steps, so the next is one interval from now.
    if (_nextStep <= now) {
        _nextStep = now + interval;
    }
    return steps;
}

} // namespace engine
