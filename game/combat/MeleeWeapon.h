#pragma once
// A weapon that strikes at close range, swinging its picture onto each blow; kinds that react to
// what their blade touches override ProcessCollision.

#include "game/combat/Weapon.h"

class GameObject;

class MeleeWeapon : public Weapon {
public:
    virtual void ProcessCollision(GameObject& other) { (void)other; }
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Swing; }
};
