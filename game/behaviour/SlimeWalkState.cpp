/*
 * Performs the whole step on entry, setting the view direction before the weapon is used.
 */
#include "game/behaviour/SlimeWalkState.h"

#include "game/entities/Person.h"
#include "game/navigation/PersonTargetPoint.h"

void SlimeWalkState::OnExecute() {
    VexCore::Person& actor = Actor();
    if (!actor.WeaponInUse()) {
        actor.TargetPoint().SetSmartTargetPoint(false);
        actor.SetViewDir(actor.TargetPoint().Direction());
        actor.TryUseWeapon();
        actor.Flip(true);
    }
    // Reached with a busy weapon too, so the machine is not held up.
    Finish();
}
