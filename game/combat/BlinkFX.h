#pragma once
// One blink of every sprite under its object: added for the blink, it removes itself when the
// blink ends.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/Timer.h"

class SpriteRenderer;

class BlinkFX final : public Component {
public:
    static constexpr const char* colorKey = "_BlinkColor";
    static constexpr const char* limitKey = "_BlinkLimit";

    void Awake() override;
    void Update() override;

    // Sets the blink colour and strength on every sprite now.
    void Blink(Color color, float limit);
    // Blinks for `time` seconds, then ends the blink (transparent, strength 0) and removes itself.
    void Blink(Color color, float time, float limit);

private:
    void EndBlink();

    std::vector<Ref<SpriteRenderer>> _renderers;
    std::unique_ptr<Timer> _blinkTimer;
};
