#include "game/navigation/Pathfinding.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What a cell's cost reads as before a search reaches it.
constexpr int Unreached = 99999999;

// The search order of the eight neighbours.
constexpr int NeighbourDx[8] = {-1, -1, -1, 1, 1, 1, 0, 0};
constexpr int NeighbourDy[8] = {0, -1, 1, 0, -1, 1, -1, 1};

}  // namespace

Pathfinding::Pathfinding(int width, int height, float cellSize, Vector3 offset)
    : _grid(width, height, cellSize, offset, [](Grid<PathNode>& g, int x, int y) { return PathNode(g, x, y); }),
      _state(_grid.Cells().size()) {
    _neighbourList.reserve(8);
}

int Pathfinding::DistanceCost(int ax, int ay, int bx, int by) {
    const int dx = std::abs(ax - bx);
    const int dy = std::abs(ay - by);
    return MOVE_DIAGONAL_COST * std::min(dx, dy) + MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

const std::vector<PathNode*>& Pathfinding::GetNeighbourList(const PathNode& node) {
    _neighbourList.clear();
    for (int k = 0; k < 8; ++k)
        if (PathNode* n = _grid.GetGridObject(node.x + NeighbourDx[k], node.y + NeighbourDy[k])) _neighbourList.push_back(n);
    return _neighbourList;
}

std::optional<std::vector<Vector2>> Pathfinding::FindPath(Vector3 startWorldPosition, Vector3 endWorldPosition) {
    int sx = 0;
    int sy = 0;
    int ex = 0;
    int ey = 0;
    _grid.GetXY(startWorldPosition, sx, sy);
    _grid.GetXY(endWorldPosition, ex, ey);
    const std::vector<PathNode*>* path = FindPath(sx, sy, ex, ey);
    if (!path) return std::nullopt;
    std::vector<Vector2> points;
    points.reserve(path->size());
    for (const PathNode* node : *path) {
        const Vector3 center = node->GetWorldPosCenter();
        points.push_back({center.x, center.y});
    }
    return points;
}

void Pathfinding::SiftUp(int heapIndex, HeapEntry entry) {
    while (heapIndex > 0) {
        const int parent = (heapIndex - 1) / 2;
        const HeapEntry above = _heap[static_cast<std::size_t>(parent)];
        if (above.key <= entry.key) break;
        _heap[static_cast<std::size_t>(heapIndex)] = above;
        _state[static_cast<std::size_t>(above.node)].heapIndex = heapIndex;
        heapIndex = parent;
    }
    _heap[static_cast<std::size_t>(heapIndex)] = entry;
    _state[static_cast<std::size_t>(entry.node)].heapIndex = heapIndex;
}

void Pathfinding::SiftDown(int heapIndex, HeapEntry entry) {
    const int count = static_cast<int>(_heap.size());
    for (;;) {
        int child = 2 * heapIndex + 1;
        if (child >= count) break;
        if (child + 1 < count && _heap[static_cast<std::size_t>(child + 1)].key < _heap[static_cast<std::size_t>(child)].key) ++child;
        const HeapEntry below = _heap[static_cast<std::size_t>(child)];
        if (entry.key <= below.key) break;
        _heap[static_cast<std::size_t>(heapIndex)] = below;
        _state[static_cast<std::size_t>(below.node)].heapIndex = heapIndex;
        heapIndex = child;
    }
    _heap[static_cast<std::size_t>(heapIndex)] = entry;
    _state[static_cast<std::size_t>(entry.node)].heapIndex = heapIndex;
}

int Pathfinding::NextPosition() {
    if (!_freePositions.empty()) {
        const int position = _freePositions.back();
        _freePositions.pop_back();
        return position;
    }
    return _nextPosition++;
}

void Pathfinding::Open(int node, int fCost) {
    NodeState& s = _state[static_cast<std::size_t>(node)];
    s.position = NextPosition();
    _heap.push_back({});
    SiftUp(static_cast<int>(_heap.size()) - 1, {Key(fCost, s.position), node});
}

void Pathfinding::PopLowest() {
    NodeState& s = _state[static_cast<std::size_t>(_heap.front().node)];
    s.heapIndex = -1;
    const HeapEntry last = _heap.back();
    _heap.pop_back();
    if (!_heap.empty()) {
        SiftDown(0, last);
        _freePositions.push_back(s.position);
    } else {
        // An emptied set starts its places again from the front.
        _freePositions.clear();
        _nextPosition = 0;
    }
}

const std::vector<PathNode*>* Pathfinding::FindPath(int startX, int startY, int endX, int endY) {
    if (!_grid.Contains(startX, startY) || !_grid.Contains(endX, endY)) return nullptr;
    std::vector<PathNode>& nodes = _grid.Cells();
    const int end = static_cast<int>(_grid.IndexOf(endX, endY));
    if (!nodes[static_cast<std::size_t>(end)].isWalkable) return nullptr;
    const int start = static_cast<int>(_grid.IndexOf(startX, startY));

    if (++_search == 0) {
        // The stamps wrapped around: forget every old one.
        for (NodeState& s : _state) s.stamp = 0;
        _search = 1;
    }
    _heap.clear();
    _freePositions.clear();
    _nextPosition = 0;

    const int width = _grid.Width();
    const int height = _grid.Height();
    NodeState* const state = _state.data();
    {
        NodeState& s = state[start];
        s.stamp = _search;
        s.gCost = 0;
        s.cameFrom = -1;
        s.closed = false;
        Open(start, DistanceCost(startX, startY, endX, endY));
    }

    while (!_heap.empty()) {
        const int current = _heap.front().node;
        if (current == end) {
            _path.clear();
            for (int n = end; n >= 0; n = state[n].cameFrom) _path.push_back(&nodes[static_cast<std::size_t>(n)]);
            std::reverse(_path.begin(), _path.end());
            return &_path;
        }
        PopLowest();
        NodeState& cs = state[current];
        cs.closed = true;
        const int cx = current / height;
        const int cy = current - cx * height;
        const int currentCost = cs.gCost;

        for (int k = 0; k < 8; ++k) {
            const int nx = cx + NeighbourDx[k];
            const int ny = cy + NeighbourDy[k];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int neighbour = nx * height + ny;
            NodeState& ns = state[neighbour];
            if (ns.stamp != _search) {
                // First met in this search: a blocked cell is closed for good, as the plain search does.
                ns.stamp = _search;
                ns.gCost = Unreached;
                ns.heapIndex = -1;
                ns.closed = !nodes[static_cast<std::size_t>(neighbour)].isWalkable;
            }
            if (ns.closed) continue;
            const int tentative = currentCost + ((NeighbourDx[k] != 0 && NeighbourDy[k] != 0) ? MOVE_DIAGONAL_COST : MOVE_STRAIGHT_COST);
            if (tentative >= ns.gCost) continue;
            ns.gCost = tentative;
            ns.cameFrom = current;
            const int fCost = tentative + DistanceCost(nx, ny, endX, endY);
            if (ns.heapIndex < 0)
                Open(neighbour, fCost);
            else
                SiftUp(ns.heapIndex, {Key(fCost, ns.position), neighbour});
        }
    }
    return nullptr;
}

void Pathfinding::DrawMap() const {
    for (const PathNode& node : _grid.Cells()) node.DrawWithOffset(0);
}
