#pragma once
// A sticky patch on the ground (a slime's puddle, a spider's web): it does no damage, and
// whoever of another team touches it is slowed to 70 % of its speed for 5 seconds; touching it
// again, or any slowdown already on the actor, takes those 5 seconds afresh. It lies 10 seconds
// and is not used up by touches.

#include <memory>

#include "game/combat/Bullet.h"
#include "game/entities/Status.h"

class SlowPersonOnTouch : public Bullet {
public:
    static constexpr float SlowSeconds = 5;
    static constexpr float LieSeconds = 10;

    SlowPersonOnTouch();

    void HitEnemy(VexCore::Person& enemy) override;

    const VexCore::Status& SlowStatus() const { return *_slowStatus; }

private:
    std::shared_ptr<VexCore::Status> _slowStatus;
};
