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
// The open set is a binary heap ordered by (total cost, storage place), which picks exactly the
// cell the storage-order scan would pick. Per-cell search state lives in flat arrays stamped
// with the number of the search, so a search touches only the cells it reaches and allocates
// nothing once its buffers have grown. Searches are not re-entrant.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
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
    struct NodeState {
        std::uint32_t stamp = 0;  // the search that last touched the cell
        int gCost = 0;
        int cameFrom = -1;   // flat index, -1 at the start
        int heapIndex = -1;  // place in the heap while open, else -1
        int position = 0;    // storage place in the open set while open
        bool closed = false; // expanded, or blocked (a blocked cell is closed when first met)
    };
    // An open cell in the heap: its total cost above its storage place, compared as one number.
    struct HeapEntry {
        std::uint64_t key;
        int node;
    };

    static std::uint64_t Key(int fCost, int position) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(fCost)) << 32) | static_cast<std::uint32_t>(position);
    }
    void SiftUp(int heapIndex, HeapEntry entry);
    void SiftDown(int heapIndex, HeapEntry entry);
    void Open(int node, int fCost);
    void PopLowest();
    int NextPosition();

    Grid<PathNode> _grid;
    std::vector<NodeState> _state;
    std::vector<HeapEntry> _heap;
    std::vector<int> _freePositions;  // most recently freed last
    int _nextPosition = 0;
    std::uint32_t _search = 0;
    std::vector<PathNode*> _path;
    std::vector<PathNode*> _neighbourList;
};
