#pragma once
// A bee has no attack of its own: with a target in view it walks at once (a searched path toward
// the target); without one it alternates idling and wandering.

#include "game/behaviour/StateMachine.h"

class Bee : public StateMachine {
protected:
    // It picks up no loot.
    void OnAwake() override;
    // Idle and a path walk; enters Idle.
    void OnStart() override;
    void UpdateTransitions() override;
};
