#pragma once
// The slime's step: unless its weapon is busy it turns toward its target point and uses the
// weapon (whose jump carries it); either way the stay is over at once.

#include "game/behaviour/State.h"

class SlimeWalkState : public State {
public:
    void OnExecute() override;
};
