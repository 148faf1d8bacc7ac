#pragma once
// A converging fan: with a target in attack range, bulletsCount bullets appear on an arc of twice
// the attack distance centred on the direction of the target, and sweep inwards to the weapon,
// where each ends; whatever stands between is caught.

#include "game/combat/Weapon.h"

class HumanoidWeapon : public Weapon {
public:
    void useLogic(VexCore::Person& wielder) override;
    // Template fields: the weapon's, "bulletsCount", "minAngle", "maxAngle" (degrees).
    const FieldTable& Fields() const override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }

    int bulletsCount = 3;
    float minAngle = 0;
    float maxAngle = 90;
    float startAngle = 0;
};
