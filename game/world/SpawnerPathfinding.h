#pragma once
// The path-search grid over a spawn area's rectangle, one cell per world unit: a cell is
// walkable where the area's tile map has a floor tile.

#include <memory>

#include "engine/core/Math.h"
#include "game/navigation/MovePath.h"
#include "game/navigation/Pathfinding.h"

class Tilemap;

class SpawnerPathfinding {
public:
    static constexpr float CELL_SIZE = 1;

    // A null tile map has no floor: every cell is blocked.
    SpawnerPathfinding(BoundsInt bounds, const Tilemap* tilemap);

    // The cell at a world point, or nullptr outside the rectangle.
    PathNode* GetPathNode(Vector2 position);
    // An empty path when there is none.
    MovePath FindPath(Vector2 start, Vector2 end);
    // The grid's outlines (development view).
    void Draw() const;

    ::Pathfinding& GetPathfinding() { return *pathfinding; }

private:
    std::unique_ptr<::Pathfinding> pathfinding;
    Vector3Int tilePos{};
};
