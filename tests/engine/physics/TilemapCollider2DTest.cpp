#include "engine/physics/TilemapCollider2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Tilemap.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

class TilemapCollider2DTest : public PhysicsFixture {
protected:
    TilemapCollider2DTest() {
        wall->name = "wall";
        grass->name = "grass";
        GameObject* o = GameObject::Create("walls");
        map = o->AddComponent<Tilemap>();
        collider = o->AddComponent<TilemapCollider2D>();
    }
    // Rows from the top; '#' a wall, ',' grass, '.' nothing. The bottom row is y = 0.
    void Paint(const std::vector<std::string>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t x = 0; x < rows[r].size(); ++x) {
                const int y = static_cast<int>(rows.size() - 1 - r);
                const char ch = rows[r][x];
                if (ch == '#') map->SetTile({static_cast<int>(x), y, 0}, wall);
                else if (ch == ',') map->SetTile({static_cast<int>(x), y, 0}, grass);
            }
    }
    // The cells the rectangles cover, failing on any cell covered twice.
    std::set<std::pair<int, int>> Covered() {
        std::set<std::pair<int, int>> cells;
        for (const RectInt& r : collider->Rectangles())
            for (int x = r.x; x < r.x + r.width; ++x)
                for (int y = r.y; y < r.y + r.height; ++y) EXPECT_TRUE(cells.insert({x, y}).second) << x << "," << y;
        return cells;
    }
    std::set<std::pair<int, int>> Walls() {
        std::set<std::pair<int, int>> cells;
        const BoundsInt b = map->CellBounds();
        for (int x = b.position.x; x < b.position.x + b.size.x; ++x)
            for (int y = b.position.y; y < b.position.y + b.size.y; ++y)
                if (const Tile* t = map->GetTile({x, y, 0}); t && t->name == "wall") cells.insert({x, y});
        return cells;
    }

    std::shared_ptr<Tile> wall = std::make_shared<Tile>();
    std::shared_ptr<Tile> grass = std::make_shared<Tile>();
    Tilemap* map = nullptr;
    TilemapCollider2D* collider = nullptr;
};

// Twice the signed area of a closed loop: positive when it runs counter-clockwise.
long TwiceArea(const std::vector<Vector2Int>& loop) {
    long area = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2Int a = loop[i], b = loop[(i + 1) % loop.size()];
        area += static_cast<long>(a.x) * b.y - static_cast<long>(b.x) * a.y;
    }
    return area;
}

struct MergeCase {
    const char* name;
    std::vector<std::string> rows;
    std::size_t rectangles;
    // the loops' corner counts, solid areas counter-clockwise (+) and holes clockwise (-)
    std::multiset<int> outlines;
};

class TileMergeTest : public TilemapCollider2DTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(TileMergeTest, MergesWallCellsIntoFewRectanglesCoveringEachOnce) {
    collider->SetTileNames({"wall"});
    Paint(GetParam().rows);
    Step();
    EXPECT_EQ(collider->Rectangles().size(), GetParam().rectangles);
    EXPECT_EQ(Covered(), Walls());
}

TEST_P(TileMergeTest, OutlinesRunAroundEachAreaWithTheWallOnTheirLeftAndOnlyCornersKept) {
    collider->SetTileNames({"wall"});
    Paint(GetParam().rows);
    Step();
    std::multiset<int> shapes;
    long area = 0;
    for (const std::vector<Vector2Int>& loop : collider->Outlines()) {
        const long twice = TwiceArea(loop);
        shapes.insert(twice > 0 ? static_cast<int>(loop.size()) : -static_cast<int>(loop.size()));
        area += twice;
        // Every kept point turns the outline a quarter: straight runs keep only their ends.
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vector2Int a = loop[(i + loop.size() - 1) % loop.size()], b = loop[i], c = loop[(i + 1) % loop.size()];
            EXPECT_TRUE((a.x == b.x) != (b.x == c.x)) << "at (" << b.x << ", " << b.y << ")";
        }
    }
    EXPECT_EQ(shapes, GetParam().outlines);
    // Solid areas minus holes cover the wall cells exactly.
    EXPECT_EQ(area, 2 * static_cast<long>(Walls().size()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TileMergeTest,
                         ::testing::Values(MergeCase{"Empty", {"...", "..."}, 0, {}},
                                           MergeCase{"Block", {"####", "####", "####"}, 1, {4}},
                                           MergeCase{"Column", {"#", "#", "#", "#"}, 1, {4}},
                                           MergeCase{"Ell", {"#..", "#..", "###"}, 2, {6}},
                                           MergeCase{"Ring", {"###", "#.#", "###"}, 4, {4, -4}},
                                           // Areas that touch at a corner only keep loops of their own.
                                           MergeCase{"Diagonal", {".#", "#."}, 2, {4, 4}},
                                           MergeCase{"RingOfCorners", {".#.", "#.#", ".#."}, 4, {4, 4, 4, 4}},
                                           MergeCase{"HoleTouchingACorner", {"####", "#.##", "##.#", "####"}, 6, {4, -4, -4}},
                                           MergeCase{"GrassIsNotAWall", {"#,#", ",,,", "###"}, 3, {4, 4, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TilemapCollider2DTest, EveryTileCountsWithoutNamesAndAFilterPicksFreely) {
    Paint({"#,", ",#"});
    Step();
    EXPECT_EQ(Covered().size(), 4u);
    collider->SetTileFilter([](const Tile& t) { return t.name == "grass"; });
    Step();
    EXPECT_EQ(Covered(), (std::set<std::pair<int, int>>{{1, 1}, {0, 0}}));
}

TEST_F(TilemapCollider2DTest, WallsBlockADynamicBodyAndFollowTheMapOncePerStep) {
    for (int y = -3; y <= 3; ++y) map->SetTile({3, y, 0}, wall);
    GameObject* actor = Body("actor", {0, 0.5f});
    Circle(actor, 0.4f);
    auto* body = actor->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 50; ++i) {
        body->SetVelocity({5, 0});
        Step();
    }
    EXPECT_LT(actor->transform().Position().x, 2.7f);
    EXPECT_EQ(collider->Rectangles().size(), 1u);

    // Open a door: changes wait for the next step, then the way is free.
    map->ClearTile({3, 0, 0});
    EXPECT_TRUE(world.OverlapPoint({3.5f, 0.5f}));
    for (int i = 0; i < 50; ++i) {
        body->SetVelocity({5, 0});
        Step();
    }
    EXPECT_FALSE(world.OverlapPoint({3.5f, 0.5f}) == collider);
    EXPECT_GT(actor->transform().Position().x, 4);
    EXPECT_EQ(collider->Rectangles().size(), 2u);
}

TEST_F(TilemapCollider2DTest, AJumpOfManyTilesInOneStepStopsAtTheFirstWall) {
    // A wall one tile thick, then open floor: the outline is a line with nothing behind it.
    for (int y = -3; y <= 3; ++y) map->SetTile({3, y, 0}, wall);
    GameObject* actor = Body("actor", {0, 0.5f});
    Circle(actor, 0.3f);
    auto* body = actor->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 5; ++i) {
        body->SetVelocity({150, 10});  // 3 tiles a step
        Step();
        ASSERT_LT(body->Position().x, 3) << "step " << i;
    }
    EXPECT_GT(body->Position().x, 2.5f);
}

// A box pressed against a wall face and driven along it, as the hero slides along a bank.
struct SlideCase {
    const char* name;
    std::vector<std::string> rows;  // the flat face is the west side, x = 0
};

class WallSlideTest : public TilemapCollider2DTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(WallSlideTest, ABoxSlidingAlongAFlatFaceNeverSticksWhereTheCellsMeet) {
    Paint(GetParam().rows);
    const float top = static_cast<float>(GetParam().rows.size());
    GameObject* actor = Body("actor", {-0.25f, 0.3f});
    actor->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* body = actor->GetComponent<Rigidbody2D>();
    // Into the wall and north along it: the wall takes the push east, the slide goes on.
    for (int i = 0; i < 200 && body->Position().y < top + 1; ++i) {
        body->SetVelocity({1, 3});
        Step();
    }
    EXPECT_GT(body->Position().y, top + 1);
    EXPECT_LT(body->Position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Faces, WallSlideTest,
                         ::testing::Values(SlideCase{"RowsOfEveryLength", {"#...", "###.", "#...", "####", "##..", "#.#.", "###."}},
                                           SlideCase{"Steps", {"######", "#####.", "####..", "###...", "##....", "#....."}},
                                           SlideCase{"Comb", {"##", "#.", "##", "#.", "##", "#.", "##"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
