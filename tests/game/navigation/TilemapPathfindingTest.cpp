#include "game/navigation/TilemapPathfinding.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Tilemap.h"
#include "game/navigation/TilemapPathfindingTarget.h"

namespace {

class TilemapPathfindingTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }

    // A map on an object at (3, 2) with floor on cells x -2..3, y -1..2, except the column
    // x = `wallX` (none when outside), and the mark when asked.
    Tilemap* Map(int wallX, bool marked) {
        GameObject* object = GameObject::Create("Ground");
        object->transform().SetPosition({3, 2, 0});
        auto* map = object->AddComponent<Tilemap>();
        auto tile = std::make_shared<Tile>();
        for (int x = -2; x <= 3; ++x)
            for (int y = -1; y <= 2; ++y)
                if (x != wallX) map->SetTile({x, y, 0}, tile);
        if (marked) object->AddComponent<TilemapPathfindingTarget>();
        return map;
    }

    Scene scene;
};

TEST_F(TilemapPathfindingTest, WithoutAMarkNothingIsBuilt) {
    Map(99, false);
    TilemapPathfinding navigator;
    navigator.UpdateTarget();
    EXPECT_EQ(navigator.GetPathfinding(), nullptr);
    EXPECT_TRUE(navigator.FindPath({1.5f, 1.5f}, {2.5f, 1.5f}).Finished());
    EXPECT_EQ(navigator.GetPathNode({1.5f, 1.5f}), nullptr);
}

TEST_F(TilemapPathfindingTest, GridCoversTheMarkedMapsCells) {
    Tilemap* map = Map(99, true);
    TilemapPathfinding navigator;
    navigator.UpdateTarget();
    ASSERT_NE(navigator.GetPathfinding(), nullptr);
    EXPECT_EQ(navigator.GetTilemap(), map);
    EXPECT_EQ(navigator.GetPathfinding()->GetGrid().Width(), 6);
    EXPECT_EQ(navigator.GetPathfinding()->GetGrid().Height(), 4);
    // Cell (0, 0) is the map's cell (-2, -1), whose corner is the map's position plus (-2, -1).
    EXPECT_EQ(navigator.GetPathNode({1.5f, 1.5f}), navigator.GetPathNode(0, 0));
    EXPECT_EQ(navigator.GetPathNode({0.5f, 1.5f}), nullptr);
    MovePath path = navigator.FindPath({1.5f, 1.5f}, {6.5f, 4.5f});
    ASSERT_TRUE(path.Valid());
    EXPECT_EQ(path.points.front(), (Vector2{1.5f, 1.5f}));
    EXPECT_EQ(path.points.back(), (Vector2{6.5f, 4.5f}));
}

TEST_F(TilemapPathfindingTest, UnreachableEndGivesAnEmptyPath) {
    // The column of map cell x = 1 (world x 4..5) has no floor: the two sides are apart.
    Map(1, true);
    TilemapPathfinding navigator;
    navigator.UpdateTarget();
    ASSERT_NE(navigator.GetPathfinding(), nullptr);
    EXPECT_FALSE(navigator.GetPathNode({4.5f, 2.5f})->isWalkable);
    const MovePath path = navigator.FindPath({1.5f, 1.5f}, {6.5f, 1.5f});
    EXPECT_TRUE(path.Finished());
    EXPECT_FALSE(path.Valid());
}

}  // namespace
