#include "game/combat/AttackerConditionChecker.h"

#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/GoFabric.h"

void AttackerConditionChecker::OnPersonEnter(VexCore::Person& other) {
    const VexCore::Person* resource = owner.Get();
    if (!resource || other.statusList.Dig() <= 0 || other.HasConditionsForAttack(*resource)) return;
    // The hint's id is this object's name once pop-ups are kept by id; until then each entry
    // shows its own floating text.
    GoFabric::Instance()->PopUp(Ext::Vector2D(transform().Position()), Ext::PrintConditions(*resource), color,
                                HintSeconds);
}
