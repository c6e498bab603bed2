/*
 * Turns durations into frames and steps the director through them, with a wall clock that moves by
 * the same frame time. waitUntil() checks its condition between frames.
 */
#include "support/FrameClock.h"

#include <cmath>
#include <thread>

#include "engine/graphics/Caches.h"
#include "engine/scene/Director.h"

namespace support {

using namespace engine;

void FrameClock::replaceWallClock() {
    // Shares the counter, so the clock works on after this object is gone. Rounding the total
    // keeps errors from adding up: three frames of 1/60 s make 50 ms, not 51.
    setWallClock([passed = _secondsPassed] {
        return std::chrono::seconds(kStartTime) + std::chrono::round<std::chrono::milliseconds>(Seconds(*passed));
    });
}

void FrameClock::skipClock(Seconds duration) {
    *_secondsPassed += duration.count();
}

void FrameClock::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (_waitsForOtherThreads) {
            std::this_thread::sleep_for(1ms);
        }
        textureCache().waitForLoads();
        skipClock(_frameTime);
        if (_beforeEachFrame) {
            _beforeEachFrame();
        }
        const auto start = std::chrono::steady_clock::now();
        director().step(_frameTime);
        _lastFrameCost = std::chrono::steady_clock::now() - start;
    }
}

int FrameClock::_framesIn(Seconds duration) const {
    // The tolerance keeps a rounding error from adding a 31st frame to 0.5 s.
    return static_cast<int>(std::ceil((duration - kTimeTolerance) / _frameTime));
}

void FrameClock::wait(Seconds duration) {
    step(_framesIn(duration));
}

bool FrameClock::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    const auto realDeadline = std::chrono::steady_clock::now() + (_waitsForOtherThreads ? limit : 0s);
    for (int framesLeft = _framesIn(limit); !condition(); --framesLeft) {
        // Both limits must run out. Without other threads the real one is over at once, so 30 s is
        // 1,800 frames.
        if (framesLeft <= 0 && std::chrono::steady_clock::now() >= realDeadline) {
            return false;
        }
        step();
    }
    return true;
}

} // namespace support
