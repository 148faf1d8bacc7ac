#pragma once
// The plain A* search over a grid, step by step as the game's monsters have always searched:
// every search resets every cell, keeps its costs on the cells themselves, and finds the next
// cell by scanning the open set in storage order. Slow on large grids; it stays as the yardstick
// that the fast searcher (Pathfinding) must match path for path, and as its speed baseline.

#include <optional>
#include <unordered_set>
#include <vector>

#include "game/navigation/Grid.h"
#include "game/navigation/PathNode.h"

class ReferencePathfinding {
public:
    // Searches `grid` (usually a Pathfinding's own), writing the cells' costs.
    explicit ReferencePathfinding(Grid<PathNode>& grid) : _grid(grid) {}

    // The cells from start to end, both included; nothing when either lies outside the grid,
    // the end is blocked or cannot be reached. The start's walkability is not asked.
    std::optional<std::vector<PathNode*>> FindPath(int startX, int startY, int endX, int endY);

    const std::vector<PathNode*>& GetNeighbourList(PathNode& currentNode);
    static int CalculateDistanceCost(const PathNode& a, const PathNode& b);

private:
    // A set that iterates in storage order: an added node takes the place freed by the most
    // recent removal, else goes after the last place used; places restart when it empties.
    class OpenSet {
    public:
        bool Empty() const { return _count == 0; }
        bool Contains(PathNode* node) const { return PlaceOf(node) >= 0; }
        void Add(PathNode* node);
        void Remove(PathNode* node);
        // The first node of lowest fCost in storage order.
        PathNode* Lowest() const;

    private:
        int PlaceOf(PathNode* node) const;

        std::vector<PathNode*> _slots;  // nullptr where free
        std::vector<int> _free;         // most recently freed last
        int _lastIndex = 0;
        int _count = 0;
    };

    std::vector<PathNode*> CalculatePath(PathNode& endNode);

    Grid<PathNode>& _grid;
    std::vector<PathNode*> _neighbourList;
};
