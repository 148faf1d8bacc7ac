#pragma once
// A circle collider: `Radius` in local units, centred on the offset. Under a non-uniform scale
// the larger of the two scales applies.

#include "engine/physics/Collider2D.h"

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    // Fields: those of every collider, and "radius".
    const FieldTable& Fields() const override;

protected:
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};
