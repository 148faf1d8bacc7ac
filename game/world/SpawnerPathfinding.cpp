/*
 * Lays a path grid over the rectangle with its origin at the minimum corner, marks each node once
 * from the tile map, then answers cell and path queries from it.
 */
#include "game/world/SpawnerPathfinding.h"

#include "engine/render/Tilemap.h"

SpawnerPathfinding::SpawnerPathfinding(BoundsInt bounds, const Tilemap* tilemap) {
    const Vector3Int min = bounds.position;
    const Vector3Int size = bounds.size;
    pathfinding = std::make_unique<::Pathfinding>(size.x, size.y, CELL_SIZE,
                                                  Vector3{static_cast<float>(min.x), static_cast<float>(min.y), static_cast<float>(min.z)});
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) {
            // Node indices start at zero, tile positions at the corner: with min.x = -3, column 2
            // reads tile -1.
            tilePos = {min.x + i, min.y + j, 0};
            pathfinding->GetNode(i, j)->isWalkable = tilemap && tilemap->HasTile(tilePos);
        }
}

PathNode* SpawnerPathfinding::GetPathNode(Vector2 position) { return pathfinding->GetGrid().GetGridObject(Vector3(position)); }

MovePath SpawnerPathfinding::FindPath(Vector2 start, Vector2 end) { return MovePath::Create(pathfinding->FindPath(start, end)); }

void SpawnerPathfinding::Draw() const { pathfinding->DrawMap(); }
