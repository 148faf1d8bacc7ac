/*
 * Spreads the child objects evenly along an arc, again after each AddTransform; other changes to
 * the children need their own call to CalculateRadial.
 */
#include "game/world/RoundGameLayout.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

void RoundGameLayout::AddTransform(Transform& t) {
    t.SetParent(&transform(), false);
    CalculateRadial();
}

void RoundGameLayout::CalculateRadial() {
    const std::vector<Transform*>& children = transform().Children();
    if (children.empty()) return;
    // Divides by the number of children, not of gaps, so a full circle does not put the last on
    // the first: 4 children over 0 to 360 stand at 0, 90, 180 and 270. Over 0 to 90, 3 children
    // stand at 0, 30 and 60.
    const float step = (maxAngle - minAngle) / static_cast<float>(children.size());
    float angle = startAngle;
    for (Transform* child : children) {
        if (!child) continue;
        const float radians = angle * Mathf::Deg2Rad;
        child->SetLocalPosition({std::cos(radians) * distance, std::sin(radians) * distance, 0});
        angle += step;
    }
}

const FieldTable& RoundGameLayout::Fields() const {
    static const FieldTable table{Field::Of<&RoundGameLayout::distance>("distance"),
                                  Field::Of<&RoundGameLayout::minAngle>("minAngle"),
                                  Field::Of<&RoundGameLayout::maxAngle>("maxAngle"),
                                  Field::Of<&RoundGameLayout::startAngle>("startAngle")};
    return table;
}
