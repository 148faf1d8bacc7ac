#pragma once
// The plain blade: at the attack moment it hits the wielder's first target in attack range, if
// that target can still be reached then.

#include "game/combat/MeleeWeapon.h"

class Sword : public MeleeWeapon {
public:
    void useLogic(VexCore::Person& wielder) override;
};
