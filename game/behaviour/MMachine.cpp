/*
 * Switches and steps a borrowed state; null leaves it idle.
 */
#include "game/behaviour/MMachine.h"

void MMachine::SetState(IState* newState) {
    if (_currentState) _currentState->Exit();
    _currentState = newState;
    if (_currentState) _currentState->Enter();
}

void MMachine::Update() {
    // The local copy keeps Update on the state whose Check was asked.
    IState* current = _currentState;
    if (current && !current->Check()) current->Update();
}
