/*
 * Builds a ring of four boxes around an area of cells and tells whether a collider belongs to such
 * a ring. The arguments are checked before any object is made, so a refused call leaves nothing
 * behind in the scene. Only the root carries the component; a side is recognised by looking up
 * from its collider to that root.
 */
#include "engine/physics/WorldBorder.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

GameObject* WorldBorder::Create(const BoundsInt& area, Transform* parent, float thickness) {
    if (area.size.x <= 0 || area.size.y <= 0) throw std::invalid_argument("a world border needs an area with cells");
    // Negated rather than "thickness <= 0" so that NaN, which fails every such comparison, is
    // refused too.
    if (!(thickness > 0)) throw std::invalid_argument("a world border needs a positive thickness");
    GameObject* root = GameObject::Create("WorldBorder", parent);
    // The area is in world units: the border sits at the world origin whatever the parent.
    root->transform().SetPosition({0, 0, 0});
    auto* border = root->AddComponent<WorldBorder>();
    border->_area = area;
    border->_thickness = thickness;

    const float x0 = static_cast<float>(area.position.x), y0 = static_cast<float>(area.position.y);
    const float x1 = x0 + static_cast<float>(area.size.x), y1 = y0 + static_cast<float>(area.size.y);
    const float t = thickness, w = x1 - x0, h = y1 - y0;
    // For a 10 by 6 area at (0, 0) and thickness 1, Left is centred at (-0.5, 3) with size 1 by 8
    // and Bottom at (5, -0.5) with size 10 by 1: the inner faces lie exactly on the area's edge.
    struct Side {
        const char* name;
        Vector2 center;
        Vector2 size;
    };
    // Left and right span the corners too, so that no diagonal slips between two boxes.
    const Side sides[] = {
        {"Left", {x0 - t / 2, (y0 + y1) / 2}, {t, h + 2 * t}},
        {"Right", {x1 + t / 2, (y0 + y1) / 2}, {t, h + 2 * t}},
        {"Bottom", {(x0 + x1) / 2, y0 - t / 2}, {w, t}},
        {"Top", {(x0 + x1) / 2, y1 + t / 2}, {w, t}},
    };
    for (const Side& s : sides) {
        GameObject* side = GameObject::Create(s.name, &root->transform());
        side->transform().SetPosition({s.center.x, s.center.y, 0});
        side->AddComponent<BoxCollider2D>()->SetSize(s.size);
    }
    return root;
}

bool WorldBorder::IsBorder(const Collider2D& collider) { return collider.GetComponentInParent<WorldBorder>() != nullptr; }
