#pragma once
// Throws a fan of three knives at the attack moment: bullets of its ammunition from the weapon,
// along its right axis turned by -deltaAngle, 0 and +deltaAngle degrees.

#include "game/combat/Weapon.h"

class KnifeWeapon : public Weapon {
public:
    void useLogic(VexCore::Person& wielder) override;
    // Template fields: those of Weapon, and "deltaAngle" (degrees).
    const FieldTable& Fields() const override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }

    int deltaAngle = 45;
};
