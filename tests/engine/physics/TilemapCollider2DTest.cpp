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

struct MergeCase {
    const char* name;
    std::vector<std::string> rows;
    std::size_t rectangles;
};

class TileMergeTest : public TilemapCollider2DTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(TileMergeTest, MergesWallCellsIntoFewRectanglesCoveringEachOnce) {
    collider->SetTileNames({"wall"});
    Paint(GetParam().rows);
    Step();
    EXPECT_EQ(collider->Rectangles().size(), GetParam().rectangles);
    EXPECT_EQ(Covered(), Walls());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TileMergeTest,
                         ::testing::Values(MergeCase{"Empty", {"...", "..."}, 0},
                                           MergeCase{"Block", {"####", "####", "####"}, 1},
                                           MergeCase{"Column", {"#", "#", "#", "#"}, 1},
                                           MergeCase{"Ell", {"#..", "#..", "###"}, 2},
                                           MergeCase{"Ring", {"###", "#.#", "###"}, 4},
                                           MergeCase{"Diagonal", {".#", "#."}, 2},
                                           MergeCase{"GrassIsNotAWall", {"#,#", ",,,", "###"}, 3}),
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

}  // namespace
