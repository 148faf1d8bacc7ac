#pragma once
// A weapon that only plays its owner's attack clip: the clip itself is the attack.

#include "game/combat/Weapon.h"

class ToungeWeapon : public Weapon {
public:
    void useLogic(VexCore::Person& wielder) override { (void)wielder; }
};
