#pragma once
// The edge of the world: four thin static boxes just outside an area of cells, so that nothing
// walks or flies out of it. The boxes sit on children of the object that holds this component;
// game code recognises them with WorldBorder::IsBorder (or GetComponentInParent<WorldBorder>).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Collider2D;
class GameObject;
class Transform;

class WorldBorder final : public Component {
public:
    // Creates "WorldBorder" under `parent` with the children "Left", "Right", "Bottom" and "Top",
    // each a box of `thickness` units that overlaps the area's corners. Throws
    // std::invalid_argument for an area without cells or a thickness that is not positive.
    static GameObject* Create(const BoundsInt& area, Transform* parent = nullptr, float thickness = 1);
    // Whether the collider is one of the boxes of a world border.
    static bool IsBorder(const Collider2D& collider);

    // The cells inside the border (x and y; one cell is one world unit).
    const BoundsInt& Area() const { return _area; }
    float Thickness() const { return _thickness; }

private:
    BoundsInt _area{};
    float _thickness = 1;
};
