#pragma once
// A pooled explosion ("Explosion"): its clip plays once and its keyed "Explode" moment sends it
// back to the pool.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class AnimationEventHandler;

class ExplosionFX final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(const std::string& eventName);

private:
    Ref<AnimationEventHandler> _animationEventHandler;
    Connection _eventConnection;
};
