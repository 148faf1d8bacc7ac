#pragma once
// The minimal machine: one current state, switched with SetState. It owns its current state;
// the state it leaves is dropped after its OnExit.

#include <memory>

#include "engine/core/Component.h"
#include "game/behaviour/FmsState.h"

namespace FMS {

class StateMachineBehaviour : public Component {
public:
    // OnExit() of the current state (if any), then `newState` becomes current and gets OnEnter().
    void SetState(std::unique_ptr<FMSState> newState);
    FMSState* CurrentState() const { return currentState.get(); }

protected:
    std::unique_ptr<FMSState> currentState;
};

}  // namespace FMS
