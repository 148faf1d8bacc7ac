#pragma once
// The HUD's craft button (it opens the crafting window). It plays "alarm" while something can be
// crafted and "idle" otherwise, as the can-craft signal says: in the alarm state the button
// pulses (its size swells and shrinks and its tint warms), in the idle state it rests. When the
// object also carries a sprite animator, the same triggers go to it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"

class Animator;
class Graphic;

class CraftButton final : public Component, public EventListener<Events::CanCraft> {
public:
    static constexpr const char* AlarmTrigger = "alarm";
    static constexpr const char* IdleTrigger = "idle";
    static constexpr float PulseSeconds = 0.8f;  // one swell and shrink
    static constexpr float PulseScale = 0.14f;   // how much bigger at the top of a swell

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Runs the pulse on unscaled time, so that it goes on while a window pauses the game.
    void Update() override;
    void OnEvent(Events::CanCraft e) override;

    // "alarm" or "idle": the state the last trigger put the button in.
    const std::string& State() const { return _state; }

private:
    void SetTrigger(const char* trigger);

    Ref<Animator> _animator;
    Ref<Graphic> _graphic;  // the button's image, tinted by the pulse
    std::string _state = IdleTrigger;
    float _phase = 0;
    Connection _canCraftConnection;
};
