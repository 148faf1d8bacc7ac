#include "game/navigation/Pathfinding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/navigation/ReferencePathfinding.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells ToCells(const std::vector<PathNode*>& path) {
    Cells cells;
    for (const PathNode* node : path) cells.emplace_back(node->x, node->y);
    return cells;
}

int PathCost(const Cells& cells) {
    int cost = 0;
    for (std::size_t i = 1; i < cells.size(); ++i)
        cost += Pathfinding::DistanceCost(cells[i - 1].first, cells[i - 1].second, cells[i].first, cells[i].second);
    return cost;
}

std::string Describe(const Cells& cells) {
    std::string text;
    for (const auto& [x, y] : cells) text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

struct SearchCase {
    const char* name;
    int width;
    int height;
    Cells blocked;
    int sx, sy, ex, ey;
    std::optional<Cells> expected;  // nothing: no path
    int cost;
};

// The test list names a case, not its bytes.
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class PathfindingCases : public ::testing::TestWithParam<SearchCase> {};

// Both searchers must give the path the game's monsters walk.
TEST_P(PathfindingCases, FindsTheExpectedPath) {
    const SearchCase& c = GetParam();
    Pathfinding fast(c.width, c.height, 1, {});
    for (const auto& [x, y] : c.blocked) fast.GetNode(x, y)->isWalkable = false;
    ReferencePathfinding reference(fast.GetGrid());

    const std::vector<PathNode*>* found = fast.FindPath(c.sx, c.sy, c.ex, c.ey);
    const std::optional<std::vector<PathNode*>> plain = reference.FindPath(c.sx, c.sy, c.ex, c.ey);
    if (!c.expected) {
        EXPECT_EQ(found, nullptr);
        EXPECT_FALSE(plain.has_value());
        return;
    }
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(Describe(ToCells(*found)), Describe(*c.expected));
    EXPECT_EQ(Describe(ToCells(*plain)), Describe(*c.expected));
    EXPECT_EQ(PathCost(ToCells(*found)), c.cost);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PathfindingCases,
    ::testing::Values(
        SearchCase{"EmptyDiagonal", 3, 3, {}, 0, 0, 2, 2, Cells{{0, 0}, {1, 1}, {2, 2}}, 28},
        SearchCase{"AroundBlockedMiddle", 3, 3, {{1, 0}}, 0, 0, 2, 0, Cells{{0, 0}, {1, 1}, {2, 0}}, 28},
        SearchCase{"DiagonalBetweenTwoBlocked", 3, 3, {{1, 0}, {0, 1}}, 0, 0, 2, 0, Cells{{0, 0}, {1, 1}, {2, 0}}, 28},
        SearchCase{"TieRuleOnFiveByFive", 5, 5, {}, 0, 0, 4, 2, Cells{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}, 48},
        SearchCase{"StartIsEnd", 4, 4, {}, 2, 1, 2, 1, Cells{{2, 1}}, 0},
        SearchCase{"BlockedStartStillLeaves", 3, 3, {{0, 0}}, 0, 0, 2, 0, Cells{{0, 0}, {1, 0}, {2, 0}}, 20},
        SearchCase{"BlockedEnd", 3, 3, {{2, 2}}, 0, 0, 2, 2, std::nullopt, 0},
        SearchCase{"EndWalledOff", 4, 4, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, 0, 0, 3, 3, std::nullopt, 0},
        SearchCase{"StartOutside", 3, 3, {}, -1, 0, 2, 2, std::nullopt, 0},
        SearchCase{"EndOutside", 3, 3, {}, 0, 0, 3, 0, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(PathfindingTest, WorldSearchReturnsCellCentresAndFloorsNegativePoints) {
    Pathfinding pathfinding(4, 3, 2, {10, 20, 0});
    // Cell (0, 0) spans x 10..12 and y 20..22.
    const auto same = pathfinding.FindPath(Vector3{11.9f, 21.0f, 5}, Vector3{10.1f, 20.1f, 0});
    ASSERT_TRUE(same.has_value());
    ASSERT_EQ(same->size(), 1u);
    EXPECT_FLOAT_EQ((*same)[0].x, 11);
    EXPECT_FLOAT_EQ((*same)[0].y, 21);

    const auto across = pathfinding.FindPath(Vector3{10.5f, 20.5f, 0}, Vector3{17.5f, 25.5f, 0});
    ASSERT_TRUE(across.has_value());
    EXPECT_FLOAT_EQ(across->front().x, 11);
    EXPECT_FLOAT_EQ(across->back().x, 17);
    EXPECT_FLOAT_EQ(across->back().y, 25);

    // Just left of the origin is column -1 (floor, not truncation), outside the grid.
    int x = 0;
    int y = 0;
    pathfinding.GetGrid().GetXY({9.5f, 20.5f, 0}, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(pathfinding.FindPath(Vector3{9.5f, 20.5f, 0}, Vector3{11, 21, 0}).has_value());
    EXPECT_EQ(pathfinding.GetGrid().GetGridObject(Vector3{9.5f, 20.5f, 0}), nullptr);
}

TEST(PathfindingTest, GridCellsAnnounceChangesOnlyInsideTheGrid) {
    Pathfinding pathfinding(3, 2, 1, {});
    Grid<PathNode>& grid = pathfinding.GetGrid();
    std::vector<std::pair<int, int>> changed;
    grid.OnGridObjectChanged.Add([&](OnGridObjectChangedEventArgs e) { changed.emplace_back(e.x, e.y); });

    grid.GetGridObject(2, 1)->SetIsWalkable(false);
    grid.SetGridObject(5, 0, PathNode(grid, 5, 0));
    grid.SetGridObject(Vector3{1.5f, 0.5f, 0}, PathNode(grid, 1, 0));
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}}));
    EXPECT_FALSE(grid.GetGridObject(2, 1)->isWalkable);
    EXPECT_EQ(grid.GetGridObject(3, 0), nullptr);
    EXPECT_EQ(grid.GetGridObject(0, -1), nullptr);
    EXPECT_EQ(grid.GetGridObject(2, 1)->ToString(), "2,1");
    EXPECT_EQ(grid.GetGridObject(1, 1)->GetWorldPosCenter().x, 1.5f);
}

TEST(PathfindingTest, NeighboursComeInSearchOrderAndStayInside) {
    Pathfinding pathfinding(3, 3, 1, {});
    Cells middle = ToCells(pathfinding.GetNeighbourList(*pathfinding.GetNode(1, 1)));
    EXPECT_EQ(middle, (Cells{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}));
    Cells corner = ToCells(pathfinding.GetNeighbourList(*pathfinding.GetNode(0, 0)));
    EXPECT_EQ(corner, (Cells{{1, 0}, {1, 1}, {0, 1}}));
}

// The fast searcher must pick exactly the path of the plain one, ties included, on grids of
// every shape and density, while one searcher is reused across many searches and walls change
// between them (as dug cells do).
TEST(PathfindingTest, FastSearchMatchesThePlainSearchOnRandomGrids) {
    int searches = 0;
    int found = 0;
    int blockedStarts = 0;
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u, 98765u}) {
        RandomSource random(seed);
        for (int gridIndex = 0; gridIndex < 30; ++gridIndex) {
            const int width = random.Range(1, 65);
            const int height = random.Range(1, 65);
            const float density = random.Range(0.f, 0.55f);
            Pathfinding fast(width, height, 1, {});
            for (PathNode& node : fast.GetGrid().Cells()) node.isWalkable = random.Value() >= density;
            ReferencePathfinding reference(fast.GetGrid());
            for (int search = 0; search < 25; ++search) {
                if (search % 8 == 7) {
                    PathNode& flipped = fast.GetGrid().Cells()[static_cast<std::size_t>(random.Range(0, width * height))];
                    flipped.isWalkable = !flipped.isWalkable;
                }
                // Now and then an index just outside the grid.
                const int sx = random.Range(-1, width + 1) - (search % 11 == 0 ? width + 1 : 0);
                const int sy = random.Range(0, height);
                const int ex = random.Range(0, width);
                const int ey = random.Range(-1, height + 1);
                const PathNode* start = fast.GetNode(sx, sy);
                if (start && !start->isWalkable) ++blockedStarts;
                const std::vector<PathNode*>* a = fast.FindPath(sx, sy, ex, ey);
                const std::optional<std::vector<PathNode*>> b = reference.FindPath(sx, sy, ex, ey);
                ++searches;
                ASSERT_EQ(a != nullptr, b.has_value()) << "seed " << seed << " grid " << gridIndex << " search " << search;
                if (!a) continue;
                ++found;
                ASSERT_EQ(Describe(ToCells(*a)), Describe(ToCells(*b)))
                    << "seed " << seed << " grid " << gridIndex << " (" << width << "x" << height << ") search " << search;
            }
        }
    }
    // The sample must have exercised both outcomes and searchers standing on walls.
    EXPECT_GT(found, searches / 4);
    EXPECT_LT(found, searches);
    EXPECT_GT(blockedStarts, 0);
}

// Layouts the random grids seldom make, each straining another part of the fast searcher's
// bookkeeping: open fields where thousands of cells tie on their total, detours that take the
// total far above the first estimate, one-cell corridors where the open set empties at every
// step and its places start again, and diagonal-only links between walls.
struct LayoutCase {
    const char* name;
    int width;
    int height;
    bool (*blocked)(int x, int y);
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class PathfindingLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PathfindingLayouts, FastSearchMatchesThePlainSearch) {
    const LayoutCase& c = GetParam();
    Pathfinding fast(c.width, c.height, 1, {});
    for (PathNode& node : fast.GetGrid().Cells()) node.isWalkable = !c.blocked(node.x, node.y);
    ReferencePathfinding reference(fast.GetGrid());

    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> ends{
        {{0, 0}, {c.width - 1, c.height - 1}},
        {{c.width - 1, 0}, {0, c.height - 1}},
        {{0, c.height / 2}, {c.width - 1, c.height / 2}},
    };
    RandomSource random(77);
    for (int i = 0; i < 12; ++i)
        ends.push_back({{random.Range(0, c.width), random.Range(0, c.height)}, {random.Range(0, c.width), random.Range(0, c.height)}});

    int found = 0;
    for (const auto& [from, to] : ends) {
        const std::vector<PathNode*>* a = fast.FindPath(from.first, from.second, to.first, to.second);
        const std::optional<std::vector<PathNode*>> b = reference.FindPath(from.first, from.second, to.first, to.second);
        ASSERT_EQ(a != nullptr, b.has_value()) << Describe({from, to});
        if (!a) continue;
        ++found;
        ASSERT_EQ(Describe(ToCells(*a)), Describe(ToCells(*b))) << Describe({from, to});
    }
    EXPECT_GT(found, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PathfindingLayouts,
    ::testing::Values(
        LayoutCase{"OpenField", 120, 90, [](int, int) { return false; }},
        // Walls down every fourth column, open alternately at the top and at the bottom.
        LayoutCase{"Serpentine", 61, 40, [](int x, int y) { return x % 4 == 2 && (x % 8 == 2 ? y != 39 : y != 0); }},
        // Rows of one-cell corridors joined at alternate ends.
        LayoutCase{"NarrowZigzag", 30, 41, [](int x, int y) { return y % 2 == 1 && (y % 4 == 1 ? x != 29 : x != 0); }},
        // Rooms of nine by nine cells with a door in the middle of each wall.
        LayoutCase{"Rooms", 81, 61, [](int x, int y) { return (x % 10 == 0 && y % 10 != 5) || (y % 10 == 0 && x % 10 != 5); }},
        // Walkable cells touch only diagonally.
        LayoutCase{"Checkerboard", 50, 50, [](int x, int y) { return (x + y) % 2 == 1; }}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
