/*
 * Takes each step off the remaining time and, at 0 or below, runs the finish callbacks before
 * deciding on a restart.
 */
#include "game/frame/Timer.h"

#include <utility>

#include "engine/core/Time.h"

Timer::Timer(float maxTimerValue, std::function<void()> action, bool paused, bool resetOnFinish)
    : _maxTimerValue(maxTimerValue), _timerValue(maxTimerValue), _paused(paused), _resetOnFinish(resetOnFinish) {
    if (action) OnFinish.Add(std::move(action));
}

void Timer::Update(float delta) {
    if (_paused) return;
    _timerValue -= delta;
    if (!OnTick.Empty()) OnTick(*this);
    // Read after the tick callbacks, which may have moved the timer.
    if (_timerValue <= 0) Finish();
}

void Timer::Update() { Update(Time::DeltaTime()); }

void Timer::Finish() {
    _paused = true;
    _timerValue = 0;
    OnFinish();
    // Read after the callbacks, so a repeating timer restarts with a period they set, and a
    // non-repeating one keeps a Reset they made.
    if (_resetOnFinish) {
        _paused = false;
        _timerValue = _maxTimerValue;
    }
}

void Timer::Reset() {
    _paused = false;
    _timerValue = _maxTimerValue;
}

// With a period of 10 and 2.5 left this gives 0.75.
float Timer::GetProgress() const { return 1 - _timerValue / _maxTimerValue; }
