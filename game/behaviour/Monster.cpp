/*
 * Registers three states, then at each transition check refreshes the targets and tries attack,
 * chase and wander in that order. Only the switch into Attack is forced; the others wait for the
 * current state to finish.
 */
#include "game/behaviour/Monster.h"

#include "game/behaviour/AttackState.h"
#include "game/behaviour/IdleState.h"
#include "game/behaviour/PathfindingWalkState.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"

void Monster::OnAwake() { Actor().canShowWeapon = false; }

void Monster::OnStart() {
    AddState(StateEnum::Idle, std::make_unique<IdleState>());
    AddState(StateEnum::Walk, std::make_unique<PathfindingWalkState>());
    AddState(StateEnum::Attack, MakeAttackState());
    SetState(StateEnum::Idle, false);
}

std::unique_ptr<State> Monster::MakeAttackState() { return std::make_unique<AttackState>(false); }

void Monster::UpdateTransitions() {
    VexCore::Person& actor = Actor();
    const bool targetInView = actor.GetTargets().Update().HasTargetsInView();
    if (actor.CheckCanShootToFirstTarget()) {
        if (state && state->needFinish && !state->finished) return;
        // Force is true when coming from another state, which cuts an idle or walk short, and
        // false during an attack, which must finish before it is entered again.
        SetState(StateEnum::Attack, stateKey != StateEnum::Attack);
    } else if (targetInView) {
        AddParam(StateParam::FollowTarget, true);
        // A finished walk may be entered again directly, which searches a new path.
        SetState(StateEnum::Walk, false);
    } else {
        AddParam(StateParam::FollowTarget, false);
        // After an attack the key is not Idle, so Idle comes first and Walk follows.
        SetState(stateKey == StateEnum::Idle ? StateEnum::Walk : StateEnum::Idle, false);
    }
}
