#pragma once
// A slime that, when it lands, pulls its first target in attack range to itself and hits it.

#include <string>

#include "game/behaviour/AnimationEventSubscription.h"
#include "game/behaviour/Slime.h"

class Roboslime : public Slime {
public:
    static constexpr float DragSeconds = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(const std::string& eventName);

protected:
    // The slime's states, then the animation subscription.
    void OnStart() override;

private:
    void Listen();

    AnimationEventSubscription _events;
};
