#pragma once
// One walkable cell of a spawn area. "Used" means available: spawning may pick it and, when
// the area's cells also steer its path search, it is walkable. A dig spot takes its cell out
// while it lives.

#include "engine/core/Math.h"

class PathNode;
class SpawnArea;

class SpawnCell {
public:
    SpawnCell(SpawnArea& owner, PathNode& node) : area(&owner), pathNode(&node) {}

    bool Used() const { return used; }
    // Also sets the cell's walkability when the area's cells steer its path search (directly:
    // the grid's listeners are not told).
    void SetUsed(bool value);
    // The world centre of the cell.
    Vector2 Position() const;

    SpawnArea* area;
    PathNode* pathNode;
    bool used = true;
};
