#pragma once
// A bullet that waits at its muzzle until its clip's "StartEvent", then plays "bullet_fly", flies
// and moves its collider from the start offset to the flight offset (the shot leaves the barrel).

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/combat/Bullet.h"

class Animator;
class BoxCollider2D;

class AlienmobileBullet : public Bullet {
public:
    AlienmobileBullet();

    void Awake() override;
    void OnEnable() override;
    void OnAnimationEvent(const std::string& eventName);
    // Template fields: the bullet's, "startOffset" and "flyOffset" ([x, y]).
    const FieldTable& Fields() const override;

    Vector2 _startOffset{};
    Vector2 _flyOffset{0.8f, 0};

private:
    Ref<Animator> _animator;
    Ref<BoxCollider2D> _collider;
    Connection _eventConnection;
};
