#include "engine/base/Worker.h"

namespace engine {

Worker::Worker()
    : _thread([this](const std::stop_token& stop) {
          while (const auto task = _awaitTask(stop)) {
              task();
          }
      }) {}

void Worker::post(std::function<void()> task) {
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
    _wakeUp.notify_one();
}

std::function<void()> Worker::_awaitTask(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _wakeUp.wait(lock, stop, [this] { return !_tasks.empty(); });
    if (stop.stop_requested()) {
        return {};
    }
    auto task = std::move(_tasks.front());
    _tasks.pop_front();
    return task;
}

} // namespace engine
