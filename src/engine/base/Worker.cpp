#include "engine/base/Worker.h"

#include <SDL_thread.h>

namespace engine {

void Worker::post(std::function<void()> task) {
    if (!_thread.joinable()) {
        _thread = std::jthread([this](const std::stop_token& stop) { _run(stop); });
    }
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
    _changed.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _tasks.empty(); });
}

void Worker::stop() {
    _thread = {};
    _tasks.clear();
}

void Worker::_run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_tasks.empty(); }) && !stop.stop_requested()) {
        const auto task = std::move(_tasks.front());
        lock.unlock();
        task();
        lock.lock();
        _tasks.pop_front();
        _changed.notify_all();
    }
    SDL_TLSCleanup(); // SDL keeps the last error of each thread, and frees it by itself only for its own.
}

} // namespace engine
