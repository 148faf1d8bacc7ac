#pragma once
// A* search over a grid of walkable and blocked square cells, in all eight directions (a diagonal
// step between two blocked cells is allowed). A straight step costs 10, a diagonal one 14, and
// the same octile distance is the estimate to the end.
//
// Among open cells of equal total cost the one that sits first in the open set's storage order
// is expanded first: a newly opened cell takes the place freed by the most recent removal (the
// most recently freed first), else goes after the last place used, and the places start again
// from the front whenever the set runs empty. Changing that rule gives equally short but
// different paths, so monsters would walk differently.
//
// How it stays fast while expanding exactly the cell the storage-order scan would pick:
// - The open set is a ring of buckets, one per total cost (CostBucketQueue): every total cost is
//   even, and since the estimate changes by at most a step's cost per step, a cell reached from
//   the cell being expanded gets a total no lower than that cell's and at most two steps (28)
//   higher.
// - A cell whose cost improves while open is filed again under its new, lower total. The old key
//   is left behind; when its bucket's turn comes that cell is closed, and the key is dropped.
// - The per-cell search state lives in flat arrays with a one-cell frame of always-closed cells
//   around the grid, so the eight neighbours are fixed index offsets, tested side by side
//   without branches (walls follow no pattern a branch predictor could learn). Each cell is
//   stamped with the number of the search that last touched it, so a search touches only the
//   cells it reaches and allocates nothing once its buffers have grown.
// - Walkability is read from the grid's own cells whenever a search meets a cell it has not
//   opened, so owners may keep changing `PathNode::isWalkable` between searches. A blocked cell
//   is never opened, which is all that closing it on first sight achieves.
// Searches are not re-entrant.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/navigation/CostBucketQueue.h"
#include "game/navigation/Grid.h"
#include "game/navigation/PathNode.h"

class Pathfinding {
public:
    static constexpr int MOVE_STRAIGHT_COST = 10;
    static constexpr int MOVE_DIAGONAL_COST = 14;

    // A grid of walkable cells with `offset` as the lower-left corner of cell (0, 0).
    Pathfinding(int width, int height, float cellSize, Vector3 offset);
    Pathfinding(const Pathfinding&) = delete;
    Pathfinding& operator=(const Pathfinding&) = delete;

    Grid<PathNode>& GetGrid() { return _grid; }
    const Grid<PathNode>& GetGrid() const { return _grid; }
    // nullptr out of range.
    PathNode* GetNode(int x, int y) { return _grid.GetGridObject(x, y); }

    // The centres of the cells of the path between the cells of two world points, first the
    // start cell, last the end cell; nothing when there is no path.
    std::optional<std::vector<Vector2>> FindPath(Vector3 startWorldPosition, Vector3 endWorldPosition);
    // The cells from start to end, both included, or nullptr when either lies outside the grid,
    // the end is blocked or cannot be reached. The start cell's own walkability is not asked, so
    // a searcher standing on a blocked cell still finds its way out. The list belongs to the
    // searcher and is overwritten by its next search.
    const std::vector<PathNode*>* FindPath(int startX, int startY, int endX, int endY);

    // The cells around `node` that lie inside the grid, in search order: (x-1, y), (x-1, y-1),
    // (x-1, y+1), (x+1, y), (x+1, y-1), (x+1, y+1), (x, y-1), (x, y+1). Overwritten by the next call.
    const std::vector<PathNode*>& GetNeighbourList(const PathNode& node);
    // The octile distance: 14 per diagonal step, 10 per straight one.
    static int CalculateDistanceCost(const PathNode& a, const PathNode& b) { return DistanceCost(a.x, a.y, b.x, b.y); }
    static int DistanceCost(int ax, int ay, int bx, int by);

    // Every cell's outline for the length of one frame.
    void DrawMap() const;

private:
    // Moves on to the next search number and its marks.
    void StartSearch();
    // The cells from the start to framed cell `end`, followed back through where each came from.
    const std::vector<PathNode*>& TracePath(int end);

    Grid<PathNode> _grid;
    int _stride;  // framed column length: the grid's height + 2
    // Per framed cell. A mark is 4 x search + 1 while the cell is open, 4 x search + 2 once it has
    // been expanded, lower when this search has not opened it; the frame's mark is above all.
    std::vector<int> _marks;
    std::vector<int> _gCosts;
    std::vector<int> _cameFrom;  // framed index, -1 at the start
    std::vector<int> _places;    // storage place in the open set while open
    // Per storage place (never more than cells): the freed places, stacked from slot 1 so that
    // slot 0 may be read when there is none.
    std::vector<int> _freePlaces;
    CostBucketQueue::Storage _open;
    std::uint32_t _search = 0;
    int _openMark = 0;
    int _closedMark = 0;
    std::vector<PathNode*> _path;
    std::vector<PathNode*> _neighbourList;
};
