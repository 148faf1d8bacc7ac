#pragma once
// A grenade: flies until it is `range` units from where it was thrown and lies there; it
// explodes on its first enemy contact or when its lifetime ends, hitting every enemy within
// `radius` (plane distance, inclusive). Its landing circle travels with it.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/Bullet.h"

class LandTarget;

class Grenade : public Bullet {
public:
    void Run() override;
    void Update() override;
    void HitEnemy(VexCore::Person& enemy) override;
    void LifeTimerFinish() override;
    void Explode();
    // What the blast does to one enemy in reach: a hit.
    virtual void ExplodeTarget(VexCore::Person& enemy);
    void Release() override;

    // Fields: those of Bullet, "radius" and "range".
    const FieldTable& Fields() const override;

    float radius = 1;
    float range = 4;

private:
    Vector2 _startPoint{};
    Ref<LandTarget> _landTarget;
};
