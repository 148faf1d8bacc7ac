#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Template.h"

void CircleCollider2D::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapesChanged();
}

void CircleCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Fields::Read(fields, "radius", _radius);
    Collider2D::ReadFields(fields, reader);
}

void CircleCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, Offset(), {}, _radius, ColliderShape::Use::Everything, {}});
}
