#pragma once
// A spider's web shot: an ordinary hit, and a sticky web trap left under whoever it hit.

#include "game/combat/Bullet.h"

class SpiderBullet : public Bullet {
public:
    void OnEnemyDamage(VexCore::Person& enemy) override;
};
