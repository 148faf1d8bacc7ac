#pragma once
// One state of a StateMachine. States never pick their successor: they only report that they
// are done (Finish), and the machine's transition check decides what comes next. A state object
// is made once and reused for every stay, so OnExecute must reset its working fields.

#include <functional>

#include "game/behaviour/StateEnum.h"

class StateMachine;
namespace VexCore {
class Person;
}

class State {
public:
    virtual ~State() = default;

    // Entry, each frame while unfinished, exit, and the machine's component being disabled.
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnFinish() {}
    virtual void OnDisable() {}

    // Marks the stay as done and calls OnStateFinish once, clearing it afterwards.
    void Finish();
    void Reset() { finished = false; }

    // The key under which the machine last entered it.
    StateEnum key = StateEnum::Control;
    // The owning machine; set on every entry.
    StateMachine* machine = nullptr;
    bool finished = false;
    std::function<void()> OnStateFinish;
    // A monster may not switch to attacking until a state with this set has finished.
    bool needFinish = false;

protected:
    // The actor of the owning machine; throws std::logic_error when there is none.
    VexCore::Person& Actor() const;
};
