/*
 * Turns a tile map into a search grid and answers path and cell queries on it. UpdateTarget finds
 * the map, SetTilemap stores it and init builds the grid. The grid records which tiles exist at
 * that moment, so later changes to the map show only after another init.
 */
#include "game/navigation/TilemapPathfinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Tilemap.h"
#include "game/navigation/TilemapPathfindingTarget.h"

void TilemapPathfinding::UpdateTarget() {
    Scene* scene = Scene::ActiveOrNull();
    if (!scene) return;
    TilemapPathfindingTarget* target = scene->FindObjectOfType<TilemapPathfindingTarget>();
    if (!target) return;
    SetTilemap(target->GetComponent<Tilemap>());
}

void TilemapPathfinding::SetTilemap(Tilemap* map) {
    tilemap = map;
    init();
}

Tilemap* TilemapPathfinding::GetTilemap() const { return tilemap.Get(); }

void TilemapPathfinding::init() {
    Tilemap* map = tilemap.Get();
    if (!map) return;
    bounds = map->CellBounds();
    const Vector3 position = map->transform().Position();
    const Vector3 origin{position.x + static_cast<float>(bounds.position.x), position.y + static_cast<float>(bounds.position.y),
                         position.z + static_cast<float>(bounds.position.z)};
    // This destroys the previous searcher, so a pointer taken from GetPathfinding must not be kept
    // across a rebuild.
    pathfinding = std::make_unique<::Pathfinding>(bounds.size.x, bounds.size.y, CELL_SIZE, origin);
    for (int i = 0; i < bounds.size.x; ++i)
        for (int j = 0; j < bounds.size.y; ++j) {
            // Grid indices start at 0, tile cells at the bounds' corner: with bounds from (-3, 2),
            // grid cell (0, 0) is tile (-3, 2).
            tilePos = {bounds.position.x + i, bounds.position.y + j, 0};
            pathfinding->GetNode(i, j)->isWalkable = map->HasTile(tilePos);
        }
}

MovePath TilemapPathfinding::FindPath(Vector2 start, Vector2 end) {
    if (!pathfinding) return MovePath{};
    return MovePath::Create(pathfinding->FindPath(start, end));
}

PathNode* TilemapPathfinding::GetPathNode(Vector2 worldPosition) {
    return pathfinding ? pathfinding->GetGrid().GetGridObject(Vector3(worldPosition)) : nullptr;
}

PathNode* TilemapPathfinding::GetPathNode(int x, int y) { return pathfinding ? pathfinding->GetNode(x, y) : nullptr; }
