/*
 * Describes one box to Collider2D, which builds the fixture from it and rebuilds when SetSize
 * reports a change.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Template.h"

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == _size) return;
    _size = size;
    ShapesChanged();
}

const FieldTable& BoxCollider2D::Fields() const {
    static const FieldTable table{Collider2D::Fields(), {Field::Of<&BoxCollider2D::_size>("size")}};
    return table;
}

void BoxCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    // Shapes hold half sizes: the default 1 by 1 gives 0.5 each.
    out.push_back({ColliderShape::Kind::Box, Offset(), _size * 0.5f, 0, ColliderShape::Use::Everything, {}});
}
