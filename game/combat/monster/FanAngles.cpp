/*
 * Spreads bullets evenly around a middle angle and turns angles into directions.
 */
#include "game/combat/monster/FanAngles.h"

#include <cmath>

std::vector<float> FanAngles::Of(int bulletsCount, float minAngle, float maxAngle, float startAngle) {
    std::vector<float> angles;
    // Also keeps a zero count out of the division below.
    if (bulletsCount <= 0) return angles;
    const auto n = static_cast<float>(bulletsCount);
    const float step = (maxAngle - minAngle) / n;
    // For 3 bullets from 0 to 90 around 45, step is 30 and the angles are 15, 45 and 75.
    const float first = startAngle - step * (n - 1) / 2;
    angles.reserve(static_cast<std::size_t>(bulletsCount));
    for (int i = 0; i < bulletsCount; ++i) angles.push_back(first + static_cast<float>(i) * step);
    return angles;
}

Vector2 FanAngles::Direction(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}
