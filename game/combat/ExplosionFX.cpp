/*
 * Listens to the child's animation events while enabled and returns the object to the pool at the
 * keyed moment.
 */
#include "game/combat/ExplosionFX.h"

#include "engine/core/GameObject.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/world/Pool.h"

void ExplosionFX::Awake() { _animationEventHandler = GetComponentInChildren<AnimationEventHandler>(true); }

void ExplosionFX::OnEnable() {
    if (AnimationEventHandler* handler = _animationEventHandler.Get())
        _eventConnection = handler->OnEvent.Connect(this, &ExplosionFX::OnAnimationEvent);
}

void ExplosionFX::OnDisable() { _eventConnection.Reset(); }

void ExplosionFX::OnAnimationEvent(const std::string& eventName) {
    // The event name only has to contain the word, and an object that is already inactive is not
    // freed again.
    if (eventName.find("Explode") != std::string::npos && gameObject().ActiveSelf()) Pool::Instance()->Free(gameObject());
}
