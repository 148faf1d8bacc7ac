#pragma once
// A PersonMachine state bound to the machine's actor, with shortcuts to the actor's target lists
// and movement target.

#include "engine/core/Ref.h"
#include "game/behaviour/IState.h"

class PersonMachine;
class PersonTargetPoint;
class Targets;
namespace VexCore {
class Person;
}

class PersonState : public IState {
public:
    // Copies the machine's actor, its targets and its target point; the machine must have an actor.
    explicit PersonState(PersonMachine& target);

    PersonMachine& Monster() const { return *_monster; }

protected:
    Ref<VexCore::Person> person;
    Targets* targets = nullptr;
    PersonTargetPoint* targetPoint = nullptr;

private:
    PersonMachine* _monster;
};
