/*
 * Alternates Idle and Walk, choosing a new point and view direction at each transition check. The
 * check does this even when SetState then refuses the switch because the current stay is
 * unfinished. HopperJumpAwayState reads the view direction only at its Jump event, so the leap
 * follows the latest choice.
 */
#include "game/behaviour/Hopper.h"

#include <memory>

#include "game/behaviour/HopperJumpAwayState.h"
#include "game/behaviour/IdleState.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/navigation/PersonTargetPoint.h"

void Hopper::OnAwake() {
    VexCore::Person& actor = Actor();
    actor.canShowWeapon = false;
    actor.canPickupLoot = false;
}

void Hopper::OnStart() {
    AddState(StateEnum::Idle, std::make_unique<IdleState>());
    AddState(StateEnum::Walk, std::make_unique<HopperJumpAwayState>());
    SetState(StateEnum::Idle, false);
}

void Hopper::UpdateTransitions() {
    VexCore::Person& actor = Actor();
    const bool threat = actor.GetTargets().Update().HasTargetsInView();
    actor.TargetPoint().SetSmartTargetPoint(false);
    const Vector2 dir = actor.TargetPoint().Direction();
    actor.SetViewDir(threat ? -dir : dir);
    // Unforced, so an idle or a jump in progress runs to its end before the other begins.
    SetState(stateKey == StateEnum::Idle ? StateEnum::Walk : StateEnum::Idle, false);
}
