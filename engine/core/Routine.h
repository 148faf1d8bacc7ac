#pragma once
// Waiting routines: C++ coroutines hosted by a component, resumed by the scene once per frame
// after the updates. A routine ends with its host: when the host component is destroyed or its
// object becomes inactive, the routine is dropped without being resumed again.
//
//   Routine Blink() { co_await WaitForSeconds{0.5f}; ... co_await WaitForFrame{}; ... }
//   host->StartRoutine(Blink());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, ScaledSeconds, RealSeconds, Until } kind = Kind::Frame;
    float resumeAt = 0;  // in scaled or unscaled time since start, for the seconds kinds
    int frame = 0;       // frame on which the routine suspended
    std::function<bool()> until;

    static RoutineWait At(Kind kind, float time) {
        RoutineWait w;
        w.kind = kind;
        w.resumeAt = time;
        return w;
    }
    static RoutineWait When(std::function<bool()> test) {
        RoutineWait w;
        w.kind = Kind::Until;
        w.until = std::move(test);
        return w;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

namespace routine_detail {
float ScaledNow();
float UnscaledNow();
template <class F>
struct Awaiter {
    F fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
template <class F>
Awaiter<F> MakeAwaiter(F f) { return Awaiter<F>{std::move(f)}; }
}  // namespace routine_detail

// Resume on the next frame.
struct WaitForFrame {
    auto operator co_await() const {
        return routine_detail::MakeAwaiter([](RoutineWait& w) { w = RoutineWait{}; });
    }
};

// Resume once this many seconds of scaled time have passed (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    auto operator co_await() const {
        float at = routine_detail::ScaledNow() + seconds;
        return routine_detail::MakeAwaiter([at](RoutineWait& w) { w = RoutineWait::At(RoutineWait::Kind::ScaledSeconds, at); });
    }
};

// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
    auto operator co_await() const {
        float at = routine_detail::UnscaledNow() + seconds;
        return routine_detail::MakeAwaiter([at](RoutineWait& w) { w = RoutineWait::At(RoutineWait::Kind::RealSeconds, at); });
    }
};

// Resume on the first frame on which the test holds (tested once per frame, from the next one).
struct WaitUntil {
    std::function<bool()> test;
    auto operator co_await() const {
        auto t = test;
        return routine_detail::MakeAwaiter([t](RoutineWait& w) { w = RoutineWait::When(t); });
    }
};

// Resume on the first frame on which the test no longer holds.
struct WaitWhile {
    std::function<bool()> test;
    auto operator co_await() const {
        auto t = test;
        return routine_detail::MakeAwaiter([t](RoutineWait& w) { w = RoutineWait::When([t] { return !t(); }); });
    }
};
