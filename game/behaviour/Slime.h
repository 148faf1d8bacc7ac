#pragma once
// A slime alternates idling and stepping; its step is a use of its weapon, whose jump carries it.

#include "game/behaviour/SlimeWalkState.h"
#include "game/behaviour/StateMachine.h"

class Slime : public StateMachine {
public:
    using SlimeWalkState = ::SlimeWalkState;

protected:
    // Its weapon is not drawn.
    void OnAwake() override;
    // Idle and the step as its walk; enters Idle.
    void OnStart() override;
    void UpdateTransitions() override;
};
