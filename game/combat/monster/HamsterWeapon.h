#pragma once
// A hamster spits acid: each use leaves one acid bullet at the weapon, facing its right-hand
// direction; the bullet's own clip launches it once it has formed.

#include "game/combat/Weapon.h"

class HamsterWeapon : public Weapon {
public:
    void useLogic(VexCore::Person& wielder) override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }
};
