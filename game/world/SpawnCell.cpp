/*
 * Ties a cell's availability to its path node, so that taking the cell can also block its node.
 */
#include "game/world/SpawnCell.h"

#include "game/navigation/PathNode.h"
#include "game/world/SpawnArea.h"

void SpawnCell::SetUsed(bool value) {
    used = value;
    if (area->usePathGrid) pathNode->isWalkable = value;
}

Vector2 SpawnCell::Position() const {
    const Vector3 center = pathNode->GetWorldPosCenter();
    return {center.x, center.y};
}
