#pragma once
// The desktop's vibration: a rumble of the connected game pad at full strength for the given
// time; without a pad, nothing.

#include "game/sound/IVibrator.h"

class EngineVibrator final : public IVibrator {
public:
    static constexpr float Strength = 1.f;
    void Vibrate(std::int64_t milliseconds) override;
};
