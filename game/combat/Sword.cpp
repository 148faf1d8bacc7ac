#include "game/combat/Sword.h"

#include "game/combat/Targets.h"
#include "game/entities/Person.h"

void Sword::useLogic(VexCore::Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsForAttack()) return;
    // The list is as old as its last refresh: the target may have stepped out of reach since.
    VexCore::Person* target = targets.FirstTargetForAttack();
    if (wielder.CheckCanShootTo(target)) target->Hit(wielder);
}
