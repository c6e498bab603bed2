#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Time.h"

namespace support {

/// Steps the director by hand, and draws nothing. The wall clock moves with the frames. Textures that load in the
/// background arrive by the next frame.
class FrameClock {
public:
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    void step(int frames = 1);
    void wait(engine::Seconds duration);
    /// Steps until the condition holds; false when it did not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, engine::Seconds limit = engine::Seconds(30));

    /// For tests of low frame rates.
    void setFrameTime(engine::Seconds frameTime) { _frameTime = frameTime; }
    /// Moves the wall clock alone.
    void skipClock(engine::Seconds duration);
    /// For what must go on beside the game, such as a server. Replaces the one before.
    void beforeEachFrame(std::function<void()> task) { _beforeEachFrame = std::move(task); }

    /// The real time that the game took over the last frame, without what goes on beside it.
    [[nodiscard]] engine::Seconds lastFrameCost() const { return _lastFrameCost; }

protected:
    /// For good, since a thread of the game may read it until the process ends.
    void replaceWallClock();
    /// Makes each frame yield to other threads, and waitUntil() count its limit in real time too.
    void waitForOtherThreads() { _waitsForOtherThreads = true; }

private:
    [[nodiscard]] int _framesIn(engine::Seconds duration) const;

    std::shared_ptr<std::atomic<double>> _secondsPassed = std::make_shared<std::atomic<double>>(0);
    engine::Seconds _frameTime{1.0 / 60};
    std::function<void()> _beforeEachFrame;
    engine::Seconds _lastFrameCost{};
    bool _waitsForOtherThreads = false;
};

} // namespace support
