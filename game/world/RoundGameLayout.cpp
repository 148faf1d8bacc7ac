#include "game/world/RoundGameLayout.h"

#include <cmath>

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

void RoundGameLayout::AddTransform(Transform& t) {
    t.SetParent(&transform(), false);
    CalculateRadial();
}

void RoundGameLayout::CalculateRadial() {
    const std::vector<Transform*>& children = transform().Children();
    if (children.empty()) return;
    const float step = (maxAngle - minAngle) / static_cast<float>(children.size());
    float angle = startAngle;
    for (Transform* child : children) {
        if (!child) continue;
        const float radians = angle * Mathf::Deg2Rad;
        child->SetLocalPosition({std::cos(radians) * distance, std::sin(radians) * distance, 0});
        angle += step;
    }
}

void RoundGameLayout::ReadFields(const nlohmann::json& fields, TemplateReader& /*reader*/) {
    Fields::Read(fields, "distance", distance);
    Fields::Read(fields, "minAngle", minAngle);
    Fields::Read(fields, "maxAngle", maxAngle);
    Fields::Read(fields, "startAngle", startAngle);
}
