#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs tasks in the order of posting. Destroying it waits for the task under way and drops the rest.
class Worker {
public:
    Worker();

    void post(std::function<void()> task);

private:
    /// Empty once the worker is to stop.
    [[nodiscard]] std::function<void()> _awaitTask(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::deque<std::function<void()>> _tasks;
    std::jthread _thread; ///< Last, so that it ends first.
};

} // namespace engine
