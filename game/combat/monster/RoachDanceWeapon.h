#pragma once
// A fire dance: each use clears the last marks and sets fire marks (a ground marker with a fire
// bullet) on the target in view and, with a target in attack range, on two rings of radius 1.6
// and 3.2 around it, each ring turned at random and jittered by up to half a unit. A fire that
// burns out clears the weapon's markers.

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class LandTarget;

class RoachDanceWeapon : public Weapon {
public:
    static constexpr float RingStep = 1.6f;      // world units between rings
    static constexpr float MarkRadius = 0.4f;    // world units
    static constexpr float Jitter = 0.5f;        // world units, each axis

    void useLogic(VexCore::Person& wielder) override;
    void OnDisable() override;
    // Template fields: the weapon's, "bulletsCount", "minAngle", "maxAngle" (degrees).
    const FieldTable& Fields() const override;

    // A marker and a fire bullet at `position`.
    void CreateAttackFire(Vector2 position);
    void ClearLandTargets();
    const std::vector<Ref<LandTarget>>& LandTargets() const { return _landTargets; }

    int bulletsCount = 6;
    float minAngle = 0;
    float maxAngle = 360;
    float startAngle = 0;

private:
    std::vector<Ref<LandTarget>> _landTargets;
    Vector3 _tmp{};
    Vector3 _targetPosition{};
};
