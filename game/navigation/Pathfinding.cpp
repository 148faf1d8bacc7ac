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

bool Pathfinding::Before(int a, int b) const {
    const NodeState& sa = _state[static_cast<std::size_t>(a)];
    const NodeState& sb = _state[static_cast<std::size_t>(b)];
    return sa.fCost < sb.fCost || (sa.fCost == sb.fCost && sa.position < sb.position);
}

void Pathfinding::SiftUp(int heapIndex) {
    const int node = _heap[static_cast<std::size_t>(heapIndex)];
    while (heapIndex > 0) {
        const int parent = (heapIndex - 1) / 2;
        const int above = _heap[static_cast<std::size_t>(parent)];
        if (!Before(node, above)) break;
        _heap[static_cast<std::size_t>(heapIndex)] = above;
        _state[static_cast<std::size_t>(above)].heapIndex = heapIndex;
        heapIndex = parent;
    }
    _heap[static_cast<std::size_t>(heapIndex)] = node;
    _state[static_cast<std::size_t>(node)].heapIndex = heapIndex;
}

void Pathfinding::SiftDown(int heapIndex) {
    const int count = static_cast<int>(_heap.size());
    const int node = _heap[static_cast<std::size_t>(heapIndex)];
    for (;;) {
        int child = 2 * heapIndex + 1;
        if (child >= count) break;
        if (child + 1 < count && Before(_heap[static_cast<std::size_t>(child + 1)], _heap[static_cast<std::size_t>(child)])) ++child;
        const int below = _heap[static_cast<std::size_t>(child)];
        if (!Before(below, node)) break;
        _heap[static_cast<std::size_t>(heapIndex)] = below;
        _state[static_cast<std::size_t>(below)].heapIndex = heapIndex;
        heapIndex = child;
    }
    _heap[static_cast<std::size_t>(heapIndex)] = node;
    _state[static_cast<std::size_t>(node)].heapIndex = heapIndex;
}

int Pathfinding::NextPosition() {
    if (!_freePositions.empty()) {
        const int position = _freePositions.back();
        _freePositions.pop_back();
        return position;
    }
    return _nextPosition++;
}

void Pathfinding::Open(int node) {
    NodeState& s = _state[static_cast<std::size_t>(node)];
    s.position = NextPosition();
    _heap.push_back(node);
    SiftUp(static_cast<int>(_heap.size()) - 1);
}

int Pathfinding::PopLowest() {
    const int node = _heap.front();
    NodeState& s = _state[static_cast<std::size_t>(node)];
    s.heapIndex = -1;
    const int last = _heap.back();
    _heap.pop_back();
    if (!_heap.empty()) {
        _heap.front() = last;
        SiftDown(0);
        _freePositions.push_back(s.position);
    } else {
        // An emptied set starts its places again from the front.
        _freePositions.clear();
        _nextPosition = 0;
    }
    return node;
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
    {
        NodeState& s = _state[static_cast<std::size_t>(start)];
        s.stamp = _search;
        s.gCost = 0;
        s.fCost = DistanceCost(startX, startY, endX, endY);
        s.cameFrom = -1;
        s.closed = false;
        Open(start);
    }

    while (!_heap.empty()) {
        const int current = _heap.front();
        if (current == end) {
            _path.clear();
            for (int n = end; n >= 0; n = _state[static_cast<std::size_t>(n)].cameFrom)
                _path.push_back(&nodes[static_cast<std::size_t>(n)]);
            std::reverse(_path.begin(), _path.end());
            return &_path;
        }
        PopLowest();
        NodeState& cs = _state[static_cast<std::size_t>(current)];
        cs.closed = true;
        const PathNode& cn = nodes[static_cast<std::size_t>(current)];
        const int cx = cn.x;
        const int cy = cn.y;
        const int currentCost = cs.gCost;

        for (int k = 0; k < 8; ++k) {
            const int nx = cx + NeighbourDx[k];
            const int ny = cy + NeighbourDy[k];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int neighbour = nx * height + ny;
            NodeState& ns = _state[static_cast<std::size_t>(neighbour)];
            const bool touched = ns.stamp == _search;
            if (touched && ns.closed) continue;
            // A blocked cell would be closed at once; skipping it every time is the same.
            if (!nodes[static_cast<std::size_t>(neighbour)].isWalkable) continue;
            const int tentative = currentCost + ((NeighbourDx[k] != 0 && NeighbourDy[k] != 0) ? MOVE_DIAGONAL_COST : MOVE_STRAIGHT_COST);
            if (!touched) {
                ns.stamp = _search;
                ns.gCost = Unreached;
                ns.closed = false;
                ns.heapIndex = -1;
            }
            if (tentative >= ns.gCost) continue;
            ns.gCost = tentative;
            ns.cameFrom = current;
            ns.fCost = tentative + DistanceCost(nx, ny, endX, endY);
            if (ns.heapIndex < 0)
                Open(neighbour);
            else
                SiftUp(ns.heapIndex);
        }
    }
    return nullptr;
}

void Pathfinding::DrawMap() const {
    for (const PathNode& node : _grid.Cells()) node.DrawWithOffset(0);
}
