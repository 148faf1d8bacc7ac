#pragma once
// Arranges its child objects on a circle (bullets held around their owner): the first at
// startAngle, each next one further by the arc (maxAngle - minAngle) shared by all children.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

class RoundGameLayout final : public Component {
public:
    // Makes `t` a child (its local placement, not its world placement, is kept) and rearranges.
    void AddTransform(Transform& t);
    // Local positions (cos a, sin a) × distance, a in degrees.
    void CalculateRadial();

    // Fields: "distance", "minAngle", "maxAngle", "startAngle".
    const FieldTable& Fields() const override;

    float distance = 1;  // local units
    float minAngle = 0;
    float maxAngle = 360;
    float startAngle = 0;
};
