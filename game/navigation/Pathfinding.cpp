#include "game/navigation/Pathfinding.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

namespace {

// What a cell's cost reads as before a search reaches it.
constexpr int Unreached = 99999999;

// The search order of the eight neighbours, and the cost of each step.
constexpr int NeighbourDx[8] = {-1, -1, -1, 1, 1, 1, 0, 0};
constexpr int NeighbourDy[8] = {0, -1, 1, 0, -1, 1, -1, 1};
constexpr int StepCost[8] = {10, 14, 14, 10, 14, 14, 10, 10};

// The mark of the frame around the grid: above every open or expanded mark.
constexpr int FrameMark = INT_MAX;
// The last search number whose marks stay below the frame's.
constexpr std::uint32_t LastSearch = (FrameMark - 3) / 4;

// Four neighbours side by side (the compiler's vector extension: one machine register where the
// processor has them, plain code elsewhere). Comparisons give -1 in the lanes where they hold.
using Lanes = int __attribute__((vector_size(4 * sizeof(int))));

Lanes Splat(int value) { return Lanes{} + value; }

// `values` at the four neighbours of `cell` given by `steps`, read one by one: a wide read over
// cells written a moment ago would have to wait for those writes.
Lanes Gather(const int* values, int cell, const int* steps) {
    return Lanes{values[cell + steps[0]], values[cell + steps[1]], values[cell + steps[2]], values[cell + steps[3]]};
}

// The octile estimate for the lane offsets (dx, dy): 10 per step and 4 more per diagonal one,
// that is 10 (|dx| + |dy|) - 6 min(|dx|, |dy|), in shifts.
Lanes Estimate(Lanes dx, Lanes dy) {
    const Lanes ax = (dx ^ (dx >> 31)) - (dx >> 31);
    const Lanes ay = (dy ^ (dy >> 31)) - (dy >> 31);
    const Lanes fewer = ax < ay;
    const Lanes shorter = (ax & fewer) | (ay & ~fewer);
    const Lanes sum = ax + ay;
    return (sum << 3) + (sum << 1) - (shorter << 2) - (shorter << 1);
}

// The lanes where the tests hold as bits at the neighbours' places in the search order: bits
// 0 to 7 for the first test, 8 to 15 for the second.
unsigned SearchOrderBits(Lanes firstTest, Lanes secondTest, Lanes firstOther, Lanes secondOther) {
    const Lanes bits = (firstTest & Lanes{1, 2, 4, 8}) | (secondTest & Lanes{16, 32, 64, 128}) | (firstOther & Lanes{1 << 8, 2 << 8, 4 << 8, 8 << 8}) |
                       (secondOther & Lanes{16 << 8, 32 << 8, 64 << 8, 128 << 8});
    return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
}

}  // namespace

Pathfinding::Pathfinding(int width, int height, float cellSize, Vector3 offset)
    : _grid(width, height, cellSize, offset, [](Grid<PathNode>& g, int x, int y) { return PathNode(g, x, y); }),
      _stride(_grid.Height() + 2),
      _marks(static_cast<std::size_t>(_grid.Width() + 2) * static_cast<std::size_t>(_stride)),
      _gCosts(_marks.size()),
      _cameFrom(_marks.size()),
      _places(_marks.size()),
      _freePlaces(_grid.Cells().size() + 1),
      _open(_grid.Cells().size() + 1) {
    const int columns = _grid.Width() + 2;
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < _stride; ++y)
            if (x == 0 || y == 0 || x == columns - 1 || y == _stride - 1)
                _marks[static_cast<std::size_t>(x) * static_cast<std::size_t>(_stride) + static_cast<std::size_t>(y)] = FrameMark;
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

void Pathfinding::StartSearch() {
    if (++_search > LastSearch) {
        // The marks would reach the frame's: forget every old one.
        for (int& mark : _marks)
            if (mark != FrameMark) mark = 0;
        _search = 1;
    }
    _openMark = static_cast<int>(4 * _search + 1);
    _closedMark = static_cast<int>(4 * _search + 2);
}

const std::vector<PathNode*>* Pathfinding::FindPath(int startX, int startY, int endX, int endY) {
    if (!_grid.Contains(startX, startY) || !_grid.Contains(endX, endY)) return nullptr;
    PathNode* const nodes = _grid.Cells().data();
    if (!nodes[_grid.IndexOf(endX, endY)].isWalkable) return nullptr;
    StartSearch();

    // Framed cell (x, y) sits at (x + 1) * stride + y + 1; the grid's own at x * height + y.
    const int stride = _stride;
    const int height = _grid.Height();
    const int lastNode = static_cast<int>(_grid.Cells().size()) - 1;
    const int endFx = endX + 1;
    const int endFy = endY + 1;
    const int start = (startX + 1) * stride + startY + 1;
    const int end = endFx * stride + endFy;
    // The neighbours in search order: (x-1, y), (x-1, y-1), (x-1, y+1), (x+1, y), (x+1, y-1),
    // (x+1, y+1), (x, y-1), (x, y+1).
    const int framedStep[8] = {-stride, -stride - 1, -stride + 1, stride, stride - 1, stride + 1, -1, 1};
    const int nodeStep[8] = {-height, -height - 1, -height + 1, height, height - 1, height + 1, -1, 1};

    const int openMark = _openMark;
    const int closedMark = _closedMark;
    int* const marks = _marks.data();
    int* const gCosts = _gCosts.data();
    int* const cameFrom = _cameFrom.data();
    int* const places = _places.data();
    int* const freePlaces = _freePlaces.data();
    int freeCount = 0;
    int nextPlace = 0;
    int openCount = 0;

    CostBucketQueue open(_open, DistanceCost(startX, startY, endX, endY));
    const auto isOpen = [marks, openMark](int cell) { return marks[cell] == openMark; };

    marks[start] = openMark;
    gCosts[start] = 0;
    cameFrom[start] = -1;
    places[start] = nextPlace++;
    openCount = 1;
    open.Push(open.Lowest(), places[start], start);

    while (openCount > 0) {
        const int current = open.PopLowest(isOpen);
        if (current == end) return &TracePath(end);
        marks[current] = closedMark;
        if (--openCount == 0) {
            // An emptied set starts its places again from the front.
            freeCount = 0;
            nextPlace = 0;
        } else {
            freePlaces[++freeCount] = places[current];
        }
        const int cx = current / stride;
        const int cy = current - cx * stride;
        const int nodeCurrent = current - stride + 1 - 2 * cx;
        const int currentCost = gCosts[current];

        // The neighbours whose cost this expansion improves, and those it opens, in two groups
        // of four in search order.
        const Lanes open4 = Splat(openMark);
        const Lanes firstMarks = Gather(marks, current, framedStep);
        const Lanes secondMarks = Gather(marks, current, framedStep + 4);
        const Lanes firstCosts = Splat(currentCost) + Lanes{StepCost[0], StepCost[1], StepCost[2], StepCost[3]};
        const Lanes secondCosts = Splat(currentCost) + Lanes{StepCost[4], StepCost[5], StepCost[6], StepCost[7]};
        const auto improves = [&](Lanes mark, Lanes known, Lanes tentative) {
            return ((mark < open4) & (tentative < Splat(Unreached))) | ((mark == open4) & (tentative < known));
        };
        const unsigned bits = SearchOrderBits(improves(firstMarks, Gather(gCosts, current, framedStep), firstCosts),
                                              improves(secondMarks, Gather(gCosts, current, framedStep + 4), secondCosts), firstMarks < open4,
                                              secondMarks < open4);
        unsigned improving = bits & 0xFFu;
        const unsigned opening = bits >> 8;
        // A cell not yet opened opens only if it is walkable. Near the grid's left and right
        // edges a neighbour's index may fall outside the grid's cells: there it is kept inside,
        // and the frame's marks leave those answers unused.
        unsigned walkable = 0;
        if (nodeCurrent > height && nodeCurrent + height < lastNode) {
            for (int k = 0; k < 8; ++k) walkable |= static_cast<unsigned>(nodes[nodeCurrent + nodeStep[k]].isWalkable) << k;
        } else {
            for (int k = 0; k < 8; ++k)
                walkable |= static_cast<unsigned>(nodes[std::clamp(nodeCurrent + nodeStep[k], 0, lastNode)].isWalkable) << k;
        }
        improving &= ~opening | walkable;
        const Lanes totals[2] = {firstCosts + Estimate(Splat(cx - endFx) + Lanes{-1, -1, -1, 1}, Splat(cy - endFy) + Lanes{0, -1, 1, 0}),
                                 secondCosts + Estimate(Splat(cx - endFx) + Lanes{1, 1, 0, 0}, Splat(cy - endFy) + Lanes{-1, 1, -1, 1})};

        while (improving != 0) {
            const int k = std::countr_zero(improving);
            improving &= improving - 1;
            const int neighbour = current + framedStep[k];
            const unsigned opens = (opening >> k) & 1u;
            marks[neighbour] = openMark;
            gCosts[neighbour] = currentCost + StepCost[k];
            cameFrom[neighbour] = current;
            // A newly opened cell takes the latest freed place, else the next new one; a better
            // route keeps the cell's place.
            const unsigned reuse = freeCount > 0;
            const int freed = freePlaces[freeCount];
            const int fresh = reuse ? freed : nextPlace;
            const int kept = places[neighbour];
            const int place = opens ? fresh : kept;
            freeCount -= static_cast<int>(opens & reuse);
            nextPlace += static_cast<int>(opens & (reuse ^ 1u));
            openCount += static_cast<int>(opens);
            places[neighbour] = place;
            open.Push(totals[k >> 2][k & 3], place, neighbour);
        }
    }
    return nullptr;
}

const std::vector<PathNode*>& Pathfinding::TracePath(int end) {
    PathNode* const nodes = _grid.Cells().data();
    _path.clear();
    // Framed cell n sits at grid cell n - stride + 1 - 2 (n / stride).
    for (int n = end; n >= 0; n = _cameFrom[static_cast<std::size_t>(n)]) _path.push_back(&nodes[n - _stride + 1 - 2 * (n / _stride)]);
    std::reverse(_path.begin(), _path.end());
    return _path;
}

void Pathfinding::DrawMap() const {
    for (const PathNode& node : _grid.Cells()) node.DrawWithOffset(0);
}
