#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/Time.h"
#include "engine/net/WebSocket.h"

namespace lumora {

/// A thread that pings one connection and reports when the pongs have stopped. It must die before the connection.
class KeepAlive {
public:
    struct Timing {
        engine::Seconds afterPing{10};
        engine::Seconds whileNotOpen{5};
        engine::Seconds longestSilence{15};
    };

    /// `onSilence` is posted to the main thread, where it may arrive after the KeepAlive has died.
    KeepAlive(engine::WebSocket& socket, Timing timing, std::function<void()> onSilence);
    /// Wakes the thread and waits for it.
    ~KeepAlive();

    void notePong();
    /// Main thread. Also counts the pongs that have come in but not yet been handled, as after the background.
    [[nodiscard]] bool hasGoneSilent() const;

private:
    // Setting the time of day must not cut a connection.
    using Clock = std::chrono::steady_clock;

    /// With the mutex held.
    [[nodiscard]] bool _isSilent() const;
    void _work(engine::WebSocket& socket, Timing timing, const std::function<void()>& onSilence);

    engine::WebSocket& _socket;
    engine::Seconds _longestSilence;
    mutable std::mutex _mutex;
    std::condition_variable _wakeUp;
    bool _isRunning = true;
    Clock::time_point _lastPong = Clock::now();
    std::thread _worker;
};

} // namespace lumora
