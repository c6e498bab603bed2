#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs tasks one after another. It starts with the first task. One thread alone may call it.
class Worker {
public:
    void post(std::function<void()> task);
    void waitUntilIdle();
    /// Waits for the task under way and forgets the rest. A later task starts the thread again.
    void stop();

private:
    void _run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _tasks; ///< The one under way stays at the front.
    std::jthread _thread;                     ///< Last, so that it ends before what it uses.
};

} // namespace engine
