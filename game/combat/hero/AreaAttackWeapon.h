#pragma once
// A blow over the ground around the wielder: when the attack starts, a circle of the wielder's
// attack distance marks where it will land; at the attack moment the first target in range is
// hit, and the circle goes away with the moment (or when the weapon is switched off).

#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class LandTarget;

class AreaAttackWeapon : public Weapon {
public:
    void OnAttack() override;
    void useLogic(VexCore::Person& wielder) override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnDisable() override;

    // The circle shown now, or nullptr.
    LandTarget* Marker() const;

private:
    // Frees the circle once and forgets it.
    void FreeLandTarget();

    Ref<LandTarget> _landTarget;
};
