/*
 * Turns the object by speed times frame time, so the rate does not depend on the frame rate: 90
 * over 0.02 s adds 1.8 degrees.
 */
#include "game/behaviour/Rotator.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotator::Update() { transform().SetLocalAngle(transform().LocalAngle() + speed * Time::DeltaTime()); }

const FieldTable& Rotator::Fields() const {
    static const FieldTable table{Field::Of<&Rotator::speed>("speed")};
    return table;
}
