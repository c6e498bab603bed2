/*
 * Runs a worker thread that pings one WebSocket while it is open and posts a callback once pongs
 * have stayed away too long. The main thread reports pongs as it handles them, and a mutex guards
 * the pong time and the running flag that both threads use. Destruction clears the flag, wakes the
 * worker and joins it.
 */
#include "core/net/KeepAlive.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

namespace lumora {

using namespace engine;

KeepAlive::KeepAlive(WebSocket& socket, Timing timing, std::function<void()> onSilence)
    : _socket(socket),
      _longestSilence(timing.longestSilence),
      _worker(&KeepAlive::_work, this, std::ref(socket), timing, std::move(onSilence)) {}

KeepAlive::~KeepAlive() {
    {
        const std::scoped_lock lock(_mutex);
        _isRunning = false;
    }
    _wakeUp.notify_one();
    _worker.join();
}

void KeepAlive::notePong() {
    const std::scoped_lock lock(_mutex);
    _lastPong = Clock::now();
}

bool KeepAlive::hasGoneSilent() const {
    const std::scoped_lock lock(_mutex);
    return _isSilent();
}

bool KeepAlive::_isSilent() const {
    return Clock::now() - std::max(_lastPong, _socket.lastPongArrival()) > _longestSilence;
}

void KeepAlive::_work(WebSocket& socket, Timing timing, const std::function<void()>& onSilence) {
    std::unique_lock lock(_mutex);
    while (_isRunning) {
        if (_isSilent()) {
            // Posted rather than called, because the mutex is held here and the callback may ask
            // hasGoneSilent, which locks it too.
            runOnMainThread(onSilence);
        }
        const bool isOpen = socket.state() == WebSocket::State::Open;
        if (isOpen) {
            debugLog("WebSocketManager::ping");
            socket.ping("ping~~");
        }
        // The wait gives up the mutex, and its predicate ends it early only for shutdown.
        _wakeUp.wait_for(lock, isOpen ? timing.afterPing : timing.whileNotOpen, [this] { return !_isRunning; });
    }
}

} // namespace lumora
