#pragma once
// Acid: a bullet that forms where it was spat, flies once formed (its clip's "EndBornEvent") and
// dissolves at the end of its clip ("EndDieEvent"). It does no direct damage: whoever it touches
// is poisoned, losing the bullet's damage every second for 5 seconds; touching an already
// poisoned actor refreshes the poison's strength instead of adding another.

#include <memory>

#include "engine/core/Connection.h"
#include "game/combat/Bullet.h"
#include "game/entities/Status.h"

class HamsterBullet : public Bullet {
public:
    HamsterBullet();

    void Init(Entity* shooter, const ItemData* data) override;
    void Start() override;
    void HitEnemy(VexCore::Person& enemy) override;
    void OnEnemyDamage(VexCore::Person& enemy) override;
    void OnAnimationEvent(const std::string& eventName);

    const VexCore::Status& DotStatus() const { return *dotStatus; }

private:
    std::shared_ptr<VexCore::Status> dotStatus;
    Connection _eventConnection;
};
