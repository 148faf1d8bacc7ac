#pragma once
// A shock that gathers everyone in view: at the attack moment every person of the wielder's view
// list is pulled to the weapon over PullSeconds and loses the wielder's damage as a straight
// health tick (no defence, no knockback, no hit callback). While it recharges, its indicator (a
// circle) grows from nothing to the wielder's view range; it shows while the attack plays.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class GameObject;
class Timer;

class ImpulseWeapon : public Weapon {
public:
    static constexpr float PullSeconds = 0.5f;

    // Hooks the indicator to the recharge and sizes it to the wielder's view range.
    void SetOwner(VexCore::Person* wielder) override;
    void Update() override;
    void useLogic(VexCore::Person& wielder) override;
    void OnUnequip() override;
    void OnDestroy() override;
    // Template fields: those of Weapon, and "indicator" (a path to the circle's object).
    const FieldTable& Fields() const override;

    // The indicator's scale: the recharge's progress times `scale`.
    void UpdateIndicator(Timer& timer);
    GameObject* Indicator() const;
    // Persons pulled since it was equipped.
    int PulledCount() const { return _pulled; }

    Vector2 scale;
    Ref<GameObject> indicator;

private:
    int _pulled = 0;
};
