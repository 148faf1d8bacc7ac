#pragma once
// The hopper's jump: its attack animation plays at its speed stat; on the clip's "Jump" event
// the body leaps its view distance along its view direction over one second, and on "Landing"
// the leap stops and the stay ends.

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/behaviour/AnimationEventSubscription.h"
#include "game/behaviour/State.h"

class HopperJumpAwayState : public State {
public:
    void OnExecute() override;
    void OnFinish() override;
    void OnPersonEvent(const std::string& eventName);
    // Leaps from myPos by the view distance along the view direction and faces that way.
    void Jump();

    float _jumpTime = 1;
    Vector2 myPos{};

private:
    Tween _moveTween;
    AnimationEventSubscription _events;
};
