/*
 * Walks the actor to its target point: entering permits movement and picks the point, each update
 * re-aims and tests for arrival, and finishing forbids movement again. The point is chosen through
 * pointUpdater, which is either the state itself or an outside object.
 */
#include "game/behaviour/WalkState.h"

#include "engine/core/Transform.h"
#include "game/behaviour/StateMachine.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/navigation/PersonTargetPoint.h"

WalkState::WalkState() : pointUpdater(this) {}

WalkState::WalkState(TargetPointUpdater& point) : pointUpdater(&point) {}

void WalkState::OnExecute() {
    // Read once per entry, so changing the parameter during a walk has no effect until the next
    // one.
    followTarget = machine->GetParam<bool>(StateParam::FollowTarget, false);
    Actor().SetCanMove(true);
    UpdateTarget();
}

void WalkState::OnUpdate() {
    if (followTarget) UpdateTarget();
    UpdateDir();
    VexCore::Person& actor = Actor();
    if (Ext::IsClose(actor.transform(), actor.TargetPoint().Position(), ArriveDistance)) Finish();
}

void WalkState::OnFinish() { Actor().SetCanMove(false); }

void WalkState::UpdateTarget() { pointUpdater->UpdateTargetPoint(); }

void WalkState::UpdateDir() {
    VexCore::Person& actor = Actor();
    actor.TargetPoint().UpdateDir();
    actor.SetDirections(actor.TargetPoint().Direction());
}

void WalkState::UpdateTargetPoint() { Actor().TargetPoint().SetSmartTargetPoint(false); }
