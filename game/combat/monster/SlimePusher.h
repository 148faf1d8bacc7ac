#pragma once
// A slime's weapon is its own body: each use is a jump of the owner along its view, as far as its
// speed stat, over half an attack period, with a marker where it lands. Whatever of another team
// the weapon's trigger circle meets during the jump is hit once (one hit per jump) and slowed by
// 1 speed for 5 seconds unless already slowed. The owner's clip sends "Landing" where the jump ends.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/combat/Weapon.h"
#include "game/entities/Status.h"

class CircleCollider2D;
class LandTarget;

class SlimePusher : public Weapon {
public:
    SlimePusher();

    void SetOwner(VexCore::Person* owner) override;
    // The ordinary start, then the slow's source, the trigger's radius (half the owner's width)
    // and the jump's share of the clip.
    void Start() override;
    void OnDisable() override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnAnimationEvent(const std::string& eventName) override;
    void useLogic(VexCore::Person& wielder) override;
    // Template fields: the weapon's, and "canSlow".
    const FieldTable& Fields() const override;

    // The owner's clip reached "Landing": the jump stops and its marker goes.
    virtual void OnLanding();

    bool IsHit() const { return isHit; }
    bool Jumping() const { return _moveTween.IsActive(); }
    const VexCore::Status& SlowStatus() const { return *slowStatus; }

    bool canSlow = true;
    float jumpTimeForTween = 1;
    // Seconds of the owner's clip between its first keyed moment (the use) and its second (the
    // landing) at speed 1.
    float jumpAnimTime = 0;
    float attackTimeScale = 1;

private:
    void MeasureJump();
    void FreeLandTarget();

    std::shared_ptr<VexCore::Status> slowStatus;
    Ref<LandTarget> _landTarget;
    Ref<CircleCollider2D> _trigger;
    Tween _moveTween;
    bool isHit = false;
};
