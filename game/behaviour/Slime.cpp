/*
 * Alternates Idle and Walk through unforced switches. SlimeWalkState finishes within its own
 * entry, so the next check can return to Idle, whereas Idle holds until its timer ends.
 */
#include "game/behaviour/Slime.h"

#include <memory>

#include "game/behaviour/IdleState.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"

void Slime::OnAwake() { Actor().canShowWeapon = false; }

void Slime::OnStart() {
    AddState(StateEnum::Idle, std::make_unique<IdleState>());
    AddState(StateEnum::Walk, std::make_unique<SlimeWalkState>());
    SetState(StateEnum::Idle, false);
}

void Slime::UpdateTransitions() {
    Actor().GetTargets().Update();
    SetState(stateKey == StateEnum::Walk ? StateEnum::Idle : StateEnum::Walk, false);
}
