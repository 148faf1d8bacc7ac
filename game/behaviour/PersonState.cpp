/*
 * Resolves the actor once, at construction, so a state can be built only after the machine's Init
 * has found one.
 */
#include "game/behaviour/PersonState.h"

#include <stdexcept>

#include "game/behaviour/PersonMachine.h"
#include "game/entities/Person.h"

PersonState::PersonState(PersonMachine& target) : _monster(&target) {
    VexCore::Person* actor = target.Person();
    if (!actor) throw std::logic_error("a person state needs its machine's actor");
    person = actor;
    targets = &actor->GetTargets();
    targetPoint = &actor->TargetPoint();
}
