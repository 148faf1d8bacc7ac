#pragma once
// A box collider: `Size` in local units, centred on the offset.

#include "engine/physics/Collider2D.h"

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    // Fields: those of every collider, and "size" [w, h].
    const FieldTable& Fields() const override;

protected:
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    Vector2 _size{1, 1};
};
