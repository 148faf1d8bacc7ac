/*
 * Prepares one timed slowing modifier when constructed and hands that same modifier to PersonExt
 * for each enemy hit, so its settings are shared by all hits of this object.
 */
#include "game/effects/SlowPersonOnTouch.h"

#include "game/entities/PersonExt.h"

using VexCore::Operation;
using VexCore::StatusDataId;
using VexCore::StatusType;

SlowPersonOnTouch::SlowPersonOnTouch() : _slowStatus(std::make_shared<VexCore::Status>(StatusType::spd, Operation::mult, -0.3f)) {
    _slowStatus->SetDataId(StatusDataId::dot_slow);
    _slowStatus->SetTimeout(SlowSeconds);
    _slowStatus->stack = 1;
    destructible = false;
    lifeTime = LieSeconds;
}

void SlowPersonOnTouch::HitEnemy(VexCore::Person& enemy) { PersonExt::AddOrUpdateDot(enemy, *_slowStatus); }
