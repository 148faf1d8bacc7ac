#pragma once
// A monster whose attack aims on its animation's "Aim" events and ends on "AttackEndEvent" (the
// frog's tongue turns while it is out, not every frame).

#include "game/behaviour/Monster.h"

class FrogMonster : public Monster {
protected:
    std::unique_ptr<State> MakeAttackState() override;
};
