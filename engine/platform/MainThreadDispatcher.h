#pragma once
// Work handed to the main thread: any thread posts an action, and the engine runs what was posted
// once per frame, in posting order, on the main thread. Outside services whose callbacks may
// arrive on their own threads reach the game only through here.

#include <deque>
#include <functional>
#include <mutex>

class MainThreadDispatcher {
public:
    MainThreadDispatcher() = default;
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // The engine's dispatcher, or nullptr when no engine runs.
    static MainThreadDispatcher* Current() { return _current; }
    void MakeCurrent() { _current = this; }
    void ReleaseCurrent() {
        if (_current == this) _current = nullptr;
    }

    // Safe from any thread. An empty action is ignored.
    void Post(std::function<void()> action);
    // Runs the actions posted before this call, oldest first. What they post runs at the next
    // call, so that a chain of posts moves one frame per link. An action that throws is logged
    // and the run goes on. Main thread only.
    void RunPending();
    // Actions waiting for the next run.
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
    static inline MainThreadDispatcher* _current = nullptr;
};

// Posts to the current dispatcher; without one (a tool or a test without an engine) the action
// runs at once, since the caller is then the only thread.
void PostToMainThread(std::function<void()> action);
