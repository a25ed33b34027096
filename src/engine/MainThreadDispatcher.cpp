/*
 * Runs queued callables outside the lock, so one may Post without deadlocking; a std::exception is
 * logged and the rest still run.
 */
#include "engine/MainThreadDispatcher.h"

#include "engine/Log.h"

namespace engine {

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(queue_);
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Exception(e, "main-thread work");
        }
    }
}

}  // namespace engine
