#pragma once
// A blaster that ties its wielder to the first target in range with a beam: each frame the beam
// reaches from the wielder to that target and shows while the wielder stands still; at the
// attack moment the beam lines up with the weapon and the target is hit.

#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class Ray;

class DronBlaster : public Weapon {
public:
    static constexpr float StandingStill = 0.1f;  // MoveDir length below which the beam shows

    // Finds its Ray among its children.
    void Awake() override;
    void Update() override;
    void useLogic(VexCore::Person& wielder) override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }

    Ray* GetRay() const;

private:
    Ref<Ray> _ray;
};
