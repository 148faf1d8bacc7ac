#pragma once
// The directions of a fan of bullets, shared by the monster guns that fire in fans. With n
// bullets and step = (maxAngle - minAngle) / n, bullet i flies at
// startAngle - step * (n - 1) / 2 + i * step: the fan is centred on startAngle, a single bullet
// flies at startAngle, and no bullets means no angles. Degrees, 0 along +x, counter-clockwise.

#include <vector>

#include "engine/core/Math.h"

struct FanAngles {
    static std::vector<float> Of(int bulletsCount, float minAngle, float maxAngle, float startAngle);
    // The unit vector of `degrees`.
    static Vector2 Direction(float degrees);
};
