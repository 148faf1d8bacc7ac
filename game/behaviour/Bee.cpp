/*
 * Switches a creature between idling and walking, depending on whether a target is in view.
 */
#include "game/behaviour/Bee.h"

#include <memory>

#include "game/behaviour/IdleState.h"
#include "game/behaviour/PathfindingWalkState.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"

void Bee::OnAwake() { Actor().canPickupLoot = false; }

void Bee::OnStart() {
    AddState(StateEnum::Idle, std::make_unique<IdleState>());
    AddState(StateEnum::Walk, std::make_unique<PathfindingWalkState>());
    SetState(StateEnum::Idle, false);
}

void Bee::UpdateTransitions() {
    // With a target, the flag is true only when the bee is not yet walking. Without one, Walk
    // leads to Idle and anything else to Walk.
    if (Actor().GetTargets().Update().HasTargetsInView())
        SetState(StateEnum::Walk, stateKey != StateEnum::Walk);
    else
        SetState(stateKey == StateEnum::Walk ? StateEnum::Idle : StateEnum::Walk, false);
}
