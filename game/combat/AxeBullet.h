#pragma once
// A thrown axe: flies out for half its lifetime, turns back, and hits each enemy at most once
// per leg (once going out, once coming back).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/Bullet.h"

class AxeBullet final : public Bullet {
public:
    void Run() override;
    // Flies the other way; the enemies of the new leg may be hit again.
    void Reverse();
    void HitEnemy(VexCore::Person& enemy) override;
    void Update() override;

    // The enemies hit on the current leg.
    std::vector<Ref<VexCore::Person>> hits;

private:
    std::unique_ptr<Timer> _flyTimer;
};
