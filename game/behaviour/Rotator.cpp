#include "game/behaviour/Rotator.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotator::Update() { transform().SetLocalAngle(transform().LocalAngle() + speed * Time::DeltaTime()); }

void Rotator::ReadFields(const nlohmann::json& fields, TemplateReader& /*reader*/) {
    Fields::Read(fields, "speed", speed);
}
