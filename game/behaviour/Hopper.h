#pragma once
// A hopper alternates idling and jumping. Before each decision it picks a point (the target it
// sees, else a random point of its area) and looks toward it, or away from it when a target is
// in view, so that it jumps away from threats and toward random points otherwise.

#include "game/behaviour/StateMachine.h"

class Hopper : public StateMachine {
protected:
    // Its weapon is not drawn and it picks up no loot.
    void OnAwake() override;
    // Idle and the jump as its walk; enters Idle.
    void OnStart() override;
    void UpdateTransitions() override;
};
