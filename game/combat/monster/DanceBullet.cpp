/*
 * Listens to its clip's events only while enabled, and at the end event releases itself first and
 * tells its listeners afterwards.
 */
#include "game/combat/monster/DanceBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/AnimationEventHandler.h"

DanceBullet::DanceBullet() {
    lifeTime = 3;
    dir = {0, 1};
    destructible = true;
}

void DanceBullet::Awake() {
    Bullet::Awake();
    _handler = GetComponentInChildren<AnimationEventHandler>(true);
}

void DanceBullet::OnEnable() {
    Bullet::OnEnable();
    if (AnimationEventHandler* handler = _handler.Get())
        _eventConnection = handler->OnEvent.Connect(this, &DanceBullet::OnAnimationEvent);
    // A fire does not move.
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({});
}

void DanceBullet::OnDisable() {
    Bullet::OnDisable();
    // OnEnable connects anew each time, so the connection lasts for one enabled period.
    _eventConnection.Reset();
}

void DanceBullet::OnAnimationEvent(const std::string& eventName) {
    if (eventName.find(EndAnim) == std::string::npos) return;
    Release();
    // Listeners may start a new dance that takes this very fire from the pool.
    CallbackList<> listeners = onRelease;
    // Cleared before the calls, not after: a listener added during them belongs to the next use
    // and has to survive.
    onRelease.Clear();
    listeners();
}
