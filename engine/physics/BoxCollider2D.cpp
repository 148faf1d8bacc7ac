#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Template.h"

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == _size) return;
    _size = size;
    ShapesChanged();
}

void BoxCollider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Fields::Read(fields, "size", _size);
    Collider2D::ReadFields(fields, reader);
}

void BoxCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Box, Offset(), _size * 0.5f, 0, ColliderShape::Use::Everything, {}});
}
