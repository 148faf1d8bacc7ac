/*
 * Runs a switch as exit, replace, enter: the old state is destroyed before the new one enters, and
 * null leaves none.
 */
#include "game/behaviour/FmsStateMachineBehaviour.h"

#include <utility>

namespace FMS {

void StateMachineBehaviour::SetState(std::unique_ptr<FMSState> newState) {
    if (currentState) currentState->OnExit();
    currentState = std::move(newState);
    if (currentState) currentState->OnEnter();
}

}  // namespace FMS
