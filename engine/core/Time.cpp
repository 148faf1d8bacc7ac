/*
 * Advances the one shared clock: BeginFrame sets the frame's deltas and adds them to the running
 * totals, and a fixed step swaps DeltaTime for the fixed length until EndFixedStep puts it back.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Routine.h"

void Time::SetTimeScale(float scale) {
    // The negated test also turns away NaN.
    if (!(scale >= 0)) throw std::invalid_argument("time scale must be 0 or more");
    _c.timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) throw std::invalid_argument("maximum delta time must be positive");
    _c.maximumDeltaTime = seconds;
}

void Time::Reset() { _c = TimeClock{}; }

float Time::BeginFrame(float frameSeconds) {
    const float raw = std::clamp(frameSeconds, 0.f, _c.maximumDeltaTime);
    _c.unscaledDeltaTime = raw;
    _c.deltaTime = raw * _c.timeScale;
    _c.time += _c.deltaTime;
    _c.unscaledTime += raw;
    ++_c.frameCount;
    return _c.deltaTime;
}

// There is one saved slot, so steps cannot nest: a second begin before the end would save the
// fixed delta.
void Time::BeginFixedStep() {
    _c.savedDeltaTime = _c.deltaTime;
    _c.deltaTime = _c.fixedDeltaTime;
    _c.inFixedStep = true;
}

void Time::EndFixedStep() {
    _c.deltaTime = _c.savedDeltaTime;
    _c.inFixedStep = false;
}

float routine_detail::ScaledNow() { return Time::TimeSinceStart(); }
float routine_detail::UnscaledNow() { return Time::UnscaledTime(); }
