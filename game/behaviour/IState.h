#pragma once
// One state of a PersonMachine. Unlike the states of a StateMachine, it checks its own exit
// every frame: a Check() that returns true has switched the machine, and the state then gets
// no Update() in that frame.

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
    virtual bool Check() { return false; }
};
