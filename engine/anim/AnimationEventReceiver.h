#pragma once
// Implemented by components that hear the keyed events of the clips their object's Animator
// plays. The Animator calls every enabled receiver on its own object, in component order, during
// its update; a receiver that throws is logged and the others still hear the event.

#include "engine/anim/AnimationEventData.h"

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEventData& e) = 0;
};
