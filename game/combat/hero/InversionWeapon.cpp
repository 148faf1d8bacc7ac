/*
 * The constructor prepares one modifier as a pattern, and useLogic hands out copies of it.
 */
#include "game/combat/hero/InversionWeapon.h"

#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/entities/Status.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;

// With -2 the factor is 1 - 2 = -1, so a speed of 3 becomes -3.
InversionWeapon::InversionWeapon() : _inversionStatus(std::make_shared<Status>(StatusType::spd, Operation::mult, -2.f)) {
    _inversionStatus->SetDataId(StatusDataId::inversion_dot);
    _inversionStatus->SetTimeout(InversionSeconds);
    _inversionStatus->stack = 1;
}

void InversionWeapon::useLogic(Person& wielder) {
    if (!wielder.CheckCanShootToFirstTarget()) return;
    Person* target = wielder.GetTargets().FirstTargetInView();
    // Two curses would turn it round twice (and stack the slowdown): one at a time.
    if (target->statusList.HasStatus([](const Status& s) { return s.DataId() == StatusDataId::inversion_dot; })) return;
    // Each target gets its own copy, so the pattern stays unattached and ready for the next one.
    target->statusList.AddStatus(_inversionStatus->copy());
    ++_applied;
}
