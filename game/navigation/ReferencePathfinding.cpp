/*
 * Searches by A*: FindPath takes the cheapest open cell from OpenSet, closes it and tries to
 * improve its neighbours, until the end cell itself is the cheapest or nothing is open.
 * CalculatePath then follows the cameFromNode links back to the start. Ties between equal costs
 * are settled by the places OpenSet hands out, the order of GetNeighbourList and the comparison in
 * Lowest, so a change to one of them can change the path.
 */
#include "game/navigation/ReferencePathfinding.h"

#include <algorithm>
#include <cstdlib>

void ReferencePathfinding::OpenSet::Add(PathNode* node) {
    // FindPath adds a cell again when its cost improves while open. It must keep its place, as a
    // second entry would be expanded once more.
    if (Contains(node)) return;
    int place;
    if (!_free.empty()) {
        // With places 0 to 2 in use, removing 1 and then 0 makes the next additions take 0, then
        // 1, then 3.
        place = _free.back();
        _free.pop_back();
    } else {
        place = _lastIndex++;
        if (static_cast<int>(_slots.size()) < _lastIndex) _slots.resize(static_cast<std::size_t>(_lastIndex), nullptr);
    }
    _slots[static_cast<std::size_t>(place)] = node;
    ++_count;
}

int ReferencePathfinding::OpenSet::PlaceOf(PathNode* node) const {
    for (int i = 0; i < _lastIndex; ++i)
        if (_slots[static_cast<std::size_t>(i)] == node) return i;
    return -1;
}

void ReferencePathfinding::OpenSet::Remove(PathNode* node) {
    const int place = PlaceOf(node);
    if (place < 0) return;
    _slots[static_cast<std::size_t>(place)] = nullptr;
    // When the last node goes, the freed places must be forgotten along with the counter: a place
    // left in the list could be handed out twice, once from there and once by _lastIndex.
    if (--_count == 0) {
        _lastIndex = 0;
        _free.clear();
    } else {
        _free.push_back(place);
    }
}

PathNode* ReferencePathfinding::OpenSet::Lowest() const {
    PathNode* lowest = nullptr;
    for (int i = 0; i < _lastIndex; ++i) {
        PathNode* node = _slots[static_cast<std::size_t>(i)];
        // The strict comparison keeps the earliest of equal nodes; with <= the latest would win.
        if (node && (!lowest || node->fCost < lowest->fCost)) lowest = node;
    }
    return lowest;
}

int ReferencePathfinding::CalculateDistanceCost(const PathNode& a, const PathNode& b) {
    const int xDistance = std::abs(a.x - b.x);
    const int yDistance = std::abs(a.y - b.y);
    const int remaining = std::abs(xDistance - yDistance);
    // For distances 5 and 2 this is two diagonal steps and three straight ones: 28 + 30 = 58.
    return 14 * std::min(xDistance, yDistance) + 10 * remaining;
}

const std::vector<PathNode*>& ReferencePathfinding::GetNeighbourList(PathNode& currentNode) {
    _neighbourList.clear();
    const int x = currentNode.x;
    const int y = currentNode.y;
    if (x - 1 >= 0) {
        _neighbourList.push_back(_grid.GetGridObject(x - 1, y));
        if (y - 1 >= 0) _neighbourList.push_back(_grid.GetGridObject(x - 1, y - 1));
        if (y + 1 < _grid.Height()) _neighbourList.push_back(_grid.GetGridObject(x - 1, y + 1));
    }
    if (x + 1 < _grid.Width()) {
        _neighbourList.push_back(_grid.GetGridObject(x + 1, y));
        if (y - 1 >= 0) _neighbourList.push_back(_grid.GetGridObject(x + 1, y - 1));
        if (y + 1 < _grid.Height()) _neighbourList.push_back(_grid.GetGridObject(x + 1, y + 1));
    }
    if (y - 1 >= 0) _neighbourList.push_back(_grid.GetGridObject(x, y - 1));
    if (y + 1 < _grid.Height()) _neighbourList.push_back(_grid.GetGridObject(x, y + 1));
    return _neighbourList;
}

std::vector<PathNode*> ReferencePathfinding::CalculatePath(PathNode& endNode) {
    std::vector<PathNode*> path{&endNode};
    // The walk ends at the start, which has no link: it is closed first, so no neighbour can set
    // one.
    for (PathNode* current = &endNode; current->cameFromNode; current = current->cameFromNode) path.push_back(current->cameFromNode);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<PathNode*>> ReferencePathfinding::FindPath(int startX, int startY, int endX, int endY) {
    PathNode* startNode = _grid.GetGridObject(startX, startY);
    PathNode* endNode = _grid.GetGridObject(endX, endY);
    if (!startNode || !endNode || !endNode->isWalkable) return std::nullopt;

    OpenSet openList;
    openList.Add(startNode);
    std::unordered_set<PathNode*> closedList;

    for (int x = 0; x < _grid.Width(); ++x)
        for (int y = 0; y < _grid.Height(); ++y) {
            PathNode* node = _grid.GetGridObject(x, y);
            node->gCost = 99999999;
            node->CalculateFCost();
            node->cameFromNode = nullptr;
        }

    // Must follow the reset above, which covers the start cell too.
    startNode->gCost = 0;
    startNode->hCost = CalculateDistanceCost(*startNode, *endNode);
    startNode->CalculateFCost();

    while (!openList.Empty()) {
        PathNode* currentNode = openList.Lowest();
        // The end is tested when it is taken, not when first seen, since a cheaper way to it may
        // turn up while it is open.
        if (currentNode == endNode) return CalculatePath(*endNode);
        openList.Remove(currentNode);
        closedList.insert(currentNode);
        for (PathNode* neighbourNode : GetNeighbourList(*currentNode)) {
            if (closedList.count(neighbourNode)) continue;
            if (!neighbourNode->isWalkable) {
                closedList.insert(neighbourNode);
                continue;
            }
            const int tentativeGCost = currentNode->gCost + CalculateDistanceCost(*currentNode, *neighbourNode);
            if (tentativeGCost < neighbourNode->gCost) {
                neighbourNode->cameFromNode = currentNode;
                neighbourNode->gCost = tentativeGCost;
                neighbourNode->hCost = CalculateDistanceCost(*neighbourNode, *endNode);
                neighbourNode->CalculateFCost();
                openList.Add(neighbourNode);
            }
        }
    }
    return std::nullopt;
}
