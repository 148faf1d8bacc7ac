/*
 * Turns a positive number of milliseconds into a rumble in seconds: 50 becomes 0.05.
 */
#include "game/sound/EngineVibrator.h"

#include "engine/input/Input.h"

void EngineVibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    Input::Rumble(Strength, static_cast<float>(milliseconds) / 1000.f);
}
