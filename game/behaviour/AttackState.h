#pragma once
// One attack: the actor stands, aims at its first target in view and fires its weapon once; the
// stay ends when the weapon's use is over. With aimOnEvent the aim follows the animation's "Aim"
// events instead of every frame, and its "AttackEndEvent" ends the stay.

#include <string>

#include "game/behaviour/AnimationEventSubscription.h"
#include "game/behaviour/State.h"

class AttackState : public State {
public:
    explicit AttackState(bool _aimOnEvent = false) : aimOnEvent(_aimOnEvent) {}

    void OnExecute() override;
    void OnUpdate() override;
    void OnFinish() override;
    void OnAnimationEvent(const std::string& eventName);

    bool aimOnEvent;
    bool shooted = false;
    bool autoAim = true;

private:
    AnimationEventSubscription _events;
};
