#pragma once
// The plain gun: at the attack moment one bullet of the weapon item's ammunition leaves the
// weapon along its right axis (which points at the aim, mirrored when the wielder faces left).
// Ammunition is not counted here. Its picture kicks back on each shot.

#include "game/combat/Weapon.h"

class Pistol : public Weapon {
public:
    void useLogic(VexCore::Person& wielder) override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }
};
