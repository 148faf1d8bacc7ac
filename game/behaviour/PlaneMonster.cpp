/*
 * Replaces the bee's start with Idle alone; SetState refuses the unregistered Walk and changes
 * nothing.
 */
#include "game/behaviour/PlaneMonster.h"

#include <memory>

#include "game/behaviour/IdleState.h"

void PlaneMonster::OnStart() {
    AddState(StateEnum::Idle, std::make_unique<IdleState>());
    AddParam(StateParam::FaceMove, true);
    SetState(StateEnum::Idle, false);
}
