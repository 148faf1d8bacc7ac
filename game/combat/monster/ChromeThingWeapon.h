#pragma once
// With a target in attack range: summons one monster of a kind drawn from commonMonsters, thrown
// 2 units towards the target over 2 seconds and living 60 seconds, and fires an outward fan of
// bullets from 1 unit around the weapon, centred on the authored startAngle.

#include <string>
#include <vector>

#include "game/combat/Weapon.h"

class ChromeThingWeapon : public Weapon {
public:
    static constexpr float SummonLifeSeconds = 60;
    static constexpr float ThrowSeconds = 2;

    void useLogic(VexCore::Person& wielder) override;
    // Template fields: the weapon's, "bulletsCount", "minAngle", "maxAngle", "startAngle"
    // (degrees) and "commonMonsters" (actor definition names).
    const FieldTable& Fields() const override;
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::Recoil; }

    int bulletsCount = 0;
    float minAngle = 0;
    float maxAngle = 360;
    float startAngle = 0;
    std::vector<std::string> commonMonsters;

private:
    void Summon(VexCore::Person& wielder, Vector2 towards);
};
