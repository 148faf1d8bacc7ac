#pragma once
// A region of a texture drawn in the world: its pixel rectangle (from the texture's top-left),
// its pivot (0..1 from the region's bottom-left, where the object's position sits) and how many
// pixels make one world unit.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    RectInt rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16.f;

    // Size in world units.
    Vector2 Size() const { return {static_cast<float>(rect.width) / pixelsPerUnit, static_cast<float>(rect.height) / pixelsPerUnit}; }
    // Bounds around the pivot, in the sprite's own space.
    Bounds LocalBounds() const {
        const Vector2 size = Size();
        Bounds b;
        b.center = Vector3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
        b.size = Vector3{size.x, size.y, 0};
        return b;
    }
};
