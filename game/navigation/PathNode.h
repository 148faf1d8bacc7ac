#pragma once
// One cell of a path-search grid: its place, whether it can be walked, and the costs and
// predecessor of the plain search (the fast searcher keeps its own per-search state and leaves
// these alone).

#include <string>

#include "engine/core/Math.h"
#include "game/navigation/Grid.h"

class PathNode {
public:
    // Walkable, costs 0, no predecessor.
    PathNode(Grid<PathNode>& grid, int x, int y);

    // The world centre of the cell.
    Vector3 GetWorldPosCenter() const;
    void CalculateFCost() { fCost = gCost + hCost; }
    // Stores the flag and tells the grid's listeners.
    void SetIsWalkable(bool walkable);
    // "x,y".
    std::string ToString() const;

    // Outlines of the cell (0.95 of its side, and half that), green when walkable and red when
    // blocked, for `duration` seconds; centred at offset + (x, y) + half a cell.
    void Draw(float duration, Vector2 offset) const;
    void Draw(float duration) const { Draw(duration, Vector2{}); }
    // As Draw, offset by the grid's origin.
    void DrawWithOffset(float duration) const;

    Grid<PathNode>* grid;
    int x;
    int y;
    int gCost = 0;
    int hCost = 0;
    int fCost = 0;
    bool isWalkable = true;
    PathNode* cameFromNode = nullptr;
};
