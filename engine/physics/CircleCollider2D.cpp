/*
 * Describes one circle to Collider2D, which scales it, builds the fixture and rebuilds when
 * SetRadius reports a change.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Template.h"

void CircleCollider2D::SetRadius(float radius) {
    // An unchanged radius returns early and spares the fixtures a rebuild.
    if (radius == _radius) return;
    _radius = radius;
    ShapesChanged();
}

const FieldTable& CircleCollider2D::Fields() const {
    static const FieldTable table{Collider2D::Fields(), {Field::Of<&CircleCollider2D::_radius>("radius")}};
    return table;
}

void CircleCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, Offset(), {}, _radius, ColliderShape::Use::Everything, {}});
}
