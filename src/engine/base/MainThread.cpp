/*
 * Collects tasks under a mutex and takes the whole list out before running it, so a task may post
 * another, which waits for the next call.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

void runOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(task));
}

void runPostedTasks(const std::function<void()>& afterEach) {
    for (auto& task : takePosted()) {
        // Moving the task out destroys its captures before afterEach runs.
        std::exchange(task, {})();
        afterEach();
    }
}

void dropPostedTasks() {
    takePosted();
}

} // namespace engine
