#pragma once
// Pulls the target: each use moves the first target in view onto the owner. While the attack
// clip plays a circle (the indicator) grows with the recharge to the owner's view range.

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class Timer;

class RouterTeleportWeapon : public Weapon {
public:
    // Also follows the recharge with the indicator, sized to twice the owner's view distance.
    void SetOwner(VexCore::Person* owner) override;
    void OnUnequip() override;
    void Update() override;
    void useLogic(VexCore::Person& wielder) override;
    // Template fields: the weapon's, "indicator" (a path below the weapon).
    const FieldTable& Fields() const override;

    void UpdateIndicator(Timer& timer);
    Vector2 Scale() const { return scale; }

private:
    Vector2 scale{1, 1};
    Ref<GameObject> indicator;
    Connection _tickConnection;
};
