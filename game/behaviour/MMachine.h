#pragma once
// The runner inside a PersonMachine: the current state, switched with SetState and run with
// Update. It does not own its states (the PersonMachine does).

#include "game/behaviour/IState.h"

class MMachine {
public:
    // Keys of the states of a PersonMachine.
    static constexpr int Idle = 0;
    static constexpr int Walk = 1;
    static constexpr int Follow = 2;
    static constexpr int Attack = 3;
    static constexpr int RunAway = 4;

    // Exit() of the current state, then Enter() of the new one (none for nullptr).
    void SetState(IState* newState);
    // Update() of the current state unless its Check() returns true.
    void Update();
    IState* CurrentState() const { return _currentState; }

private:
    IState* _currentState = nullptr;
};
