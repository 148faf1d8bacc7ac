#pragma once
// A search grid over a whole tile map, one cell per world unit, walkable where the map has a
// tile. The map is the one marked with a TilemapPathfindingTarget. The game's flow does not
// register or build it; it is there for whoever needs level-wide paths.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/navigation/MovePath.h"
#include "game/navigation/Pathfinding.h"

class Tilemap;

class TilemapPathfinding final : public SingletonTool<TilemapPathfinding> {
public:
    static constexpr float CELL_SIZE = 1;

    // Takes the tile map of the scene's marked object and builds the grid; changes nothing
    // when the scene has no mark.
    void UpdateTarget();
    // Builds the grid over the tile map's cell bounds.
    void init();
    // An empty path when there is none (or no grid yet).
    MovePath FindPath(Vector2 start, Vector2 end);
    // The cell at a world point or at grid indices; nullptr outside (or without a grid).
    PathNode* GetPathNode(Vector2 worldPosition);
    PathNode* GetPathNode(int x, int y);

    // Uses `map` from now on and builds its grid.
    void SetTilemap(Tilemap* map);
    Tilemap* GetTilemap() const;
    BoundsInt Bounds() const { return bounds; }
    // nullptr before the first build.
    ::Pathfinding* GetPathfinding() { return pathfinding.get(); }

private:
    Ref<Tilemap> tilemap;
    BoundsInt bounds{};
    std::unique_ptr<::Pathfinding> pathfinding;
    Vector3Int tilePos{};
};
