/*
 * Queues actions under a mutex and runs them in batches; PostToMainThread picks between the
 * current dispatcher and running the action on the spot.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <exception>

#include "engine/core/Log.h"

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(_mutex);
        // The batch is taken out under the lock but run without it, so an action may itself call
        // Post without deadlock.
        due.swap(_queue);
    }
    for (std::function<void()>& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "main-thread action");
        }
    }
}

std::size_t MainThreadDispatcher::Pending() const {
    const std::lock_guard lock(_mutex);
    return _queue.size();
}

void PostToMainThread(std::function<void()> action) {
    if (!action) return;
    if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Current()) dispatcher->Post(std::move(action));
    else action();
}
