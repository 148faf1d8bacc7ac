/*
 * Places a grid cell in the world, reports changes of its walkability through the owning grid and
 * draws it for diagnosis.
 */
#include "game/navigation/PathNode.h"

#include "game/diagnostics/DrawDebug.h"

PathNode::PathNode(Grid<PathNode>& owner, int column, int row) : grid(&owner), x(column), y(row) {}

// With cells of side 2 and the origin at zero, cell (3, 1) has its corner at (6, 2) and its centre
// at (7, 3).
Vector3 PathNode::GetWorldPosCenter() const {
    const float half = grid->CellSize() / 2;
    return grid->GetWorldPosition(x, y) + Vector3{half, half, 0};
}

void PathNode::SetIsWalkable(bool walkable) {
    // Stored before the grid is told, so listeners that read the cell see the new value.
    isWalkable = walkable;
    grid->TriggerGridObjectChanged(x, y);
}

std::string PathNode::ToString() const { return std::to_string(x) + "," + std::to_string(y); }

void PathNode::Draw(float duration, Vector2 offset) const {
    const float cell = grid->CellSize();
    const Vector2 center{offset.x + static_cast<float>(x) + cell / 2, offset.y + static_cast<float>(y) + cell / 2};
    const Color color = isWalkable ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    const float side = 0.95f * cell;
    DrawDebug::Rect(center, {side, side}, color, duration);
    DrawDebug::Rect(center, {side / 2, side / 2}, color, duration);
}

void PathNode::DrawWithOffset(float duration) const {
    const Vector3 origin = grid->Origin();
    Draw(duration, {origin.x, origin.y});
}
