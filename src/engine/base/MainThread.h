#pragma once

#include <functional>

namespace engine {

/// Runs the task on the main thread at the start of a later frame, in the order of posting. Any thread may call it.
void runOnMainThread(std::function<void()> task);

/// For the director: runs the tasks posted so far, and `afterEach` after each of them.
void runPostedTasks(const std::function<void()>& afterEach);

/// For the director: forgets the tasks that have not run.
void dropPostedTasks();

} // namespace engine
