#pragma once
// The relay on an animated object: clips call Event(name) at their keyed moments (the engine's
// animation event with function "Event"), and OnEvent passes the name on.

#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class AnimationEventHandler : public Component, public IAnimationEventReceiver {
public:
    void Event(const std::string& eventName);
    // Events whose function is "Event" are relayed with their text parameter.
    void OnAnimationEvent(const AnimationEventData& e) override;
    CallbackList<const std::string&> OnEvent;
};
