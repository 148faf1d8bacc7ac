#pragma once
// A countdown that paces attacks, spawns, bullets and effects. It does not run by itself: its
// owner steps it from its own per-frame code, normally with Update() (scaled frame time, so a
// paused game freezes every timer).
//
// A finished timer either restarts from the full period (resetOnFinish) or stays paused at 0
// until Reset(). The overshoot of a step is not carried into the next period, and a step
// finishes at most once however long it is. Callbacks may change the timer (Reset it, set a
// new period), but must not destroy it: the step goes on with it after they return.

#include <functional>

#include "engine/core/Callback.h"

class Timer {
public:
    // `action`, when given, is added to OnFinish.
    Timer(float maxTimerValue, std::function<void()> action, bool paused, bool resetOnFinish);

    // One step of `delta` seconds; nothing while paused.
    void Update(float delta);
    // One step of the frame's scaled time.
    void Update();
    // Finishes now: OnFinish, then the restart when the timer repeats.
    void Finish();
    // Unpauses and starts a full period.
    void Reset();
    // 0 at the start of a period, 1 when finished.
    float GetProgress() const;

    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    float MaxTimerValue() const { return _maxTimerValue; }
    void SetMaxTimerValue(float seconds) { _maxTimerValue = seconds; }
    float TimerValue() const { return _timerValue; }
    void SetTimerValue(float seconds) { _timerValue = seconds; }
    bool ResetOnFinish() const { return _resetOnFinish; }
    void SetResetOnFinish(bool resetOnFinish) { _resetOnFinish = resetOnFinish; }
    bool Finished() const { return _timerValue <= 0; }

    // Each time the timer finishes.
    CallbackList<> OnFinish;
    // On every step that is not paused, after the time was taken off.
    CallbackList<Timer&> OnTick;

private:
    float _maxTimerValue;
    float _timerValue;
    bool _paused;
    bool _resetOnFinish;
};
