#pragma once
// The circle on the ground where a blow will land (grenades, falling attacks). Pooled under
// "LandTarget".

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LandTarget final : public Component {
public:
    // One from the pool at (x, y, 0), scaled to a circle of `radius` world units.
    static LandTarget* Create(Vector2 position, float radius);
    // Back to the pool.
    void Free();
};
