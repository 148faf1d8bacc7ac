#pragma once
// A state of the minimal machine FMS::StateMachineBehaviour.

namespace FMS {

class FMSState {
public:
    virtual ~FMSState() = default;
    virtual void OnEnter() = 0;
    // Never called by the machine itself; whoever drives the state calls it.
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace FMS
