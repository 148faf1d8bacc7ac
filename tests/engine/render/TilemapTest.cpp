/*
 * Checks the tile store behind a tilemap without drawing anything: which cells hold tiles, how the
 * bounds follow them, what listeners hear and how cells map to world points. Bounds grow by
 * themselves when a tile is set outside them but shrink only on CompressBounds or ClearAllTiles.
 * They are written as the lowest cell followed by the size, so a single tile has size (1, 1, 1).
 */
#include "engine/render/Tilemap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

class TilemapTest : public ::testing::Test {
protected:
    TilemapTest() {
        // Create is given no scene, so this one is made active before the map's object is created.
        scene.MakeActive();
        map = GameObject::Create("map")->AddComponent<Tilemap>();
        grass->name = "grass";
        stone->name = "stone";
    }
    Scene scene;
    Tilemap* map = nullptr;
    std::shared_ptr<Tile> grass = std::make_shared<Tile>();
    std::shared_ptr<Tile> stone = std::make_shared<Tile>();
};

TEST_F(TilemapTest, BoundsGrowToTakeTilesSetOutside) {
    EXPECT_EQ(map->CellBounds(), BoundsInt{});
    map->SetTile({2, 3, 0}, grass);
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{2, 3, 0}, {1, 1, 1}}));
    map->SetTile({-4, 5, 0}, stone);
    // Cells x -4..2 and y 3..5 are now covered, both ends included: 2 - (-4) + 1 = 7 wide and 5 -
    // 3 + 1 = 3 high.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-4, 3, 0}, {7, 3, 1}}));
    map->SetTile({0, -10, 0}, grass);
    // Only y grows, to -10..5, which is 16 rows; x = 0 was already inside.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-4, -10, 0}, {7, 16, 1}}));
    EXPECT_EQ(map->TileCount(), 3u);
    EXPECT_EQ(map->GetTile({-4, 5, 0}), stone.get());
    EXPECT_EQ(map->GetTileShared({2, 3, 0}), grass);
    EXPECT_EQ(map->GetTile({1, 3, 0}), nullptr);    // inside the bounds, never set
    EXPECT_EQ(map->GetTile({50, 50, 0}), nullptr);  // far outside
}

TEST_F(TilemapTest, ClearedEdgesKeepTheirPlaceUntilCompressed) {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) map->SetTile({x, y, 0}, grass);
    // Columns 0 and 4 and then row 3 are emptied, leaving x 1..3 and y 0..2, nine of the twenty
    // tiles.
    for (int y = 0; y < 4; ++y) {
        map->ClearTile({0, y, 0});
        map->ClearTile({4, y, 0});
    }
    for (int x = 0; x < 5; ++x) map->ClearTile({x, 3, 0});
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{0, 0, 0}, {5, 4, 1}}));
    map->CompressBounds();
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{1, 0, 0}, {3, 3, 1}}));
    EXPECT_EQ(map->TileCount(), 9u);
    EXPECT_TRUE(map->HasTile({2, 1, 0}));

    for (int x = 1; x < 4; ++x)
        for (int y = 0; y < 3; ++y) map->ClearTile({x, y, 0});
    map->CompressBounds();
    // With no tile left, compressing returns to the default bounds of a new map and keeps no empty
    // box at the old place.
    EXPECT_EQ(map->CellBounds(), BoundsInt{});
    EXPECT_EQ(map->TileCount(), 0u);
}

TEST_F(TilemapTest, LayerDepthsStackOnOneCell) {
    map->SetTile({1, 1, 0}, grass);
    map->SetTile({1, 1, 2}, stone);
    // The depth runs from layer 0 to layer 2, so it is 3 although layer 1 is empty.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{1, 1, 0}, {1, 1, 3}}));
    EXPECT_EQ(map->GetTile({1, 1, 0}), grass.get());
    EXPECT_EQ(map->GetTile({1, 1, 1}), nullptr);
    EXPECT_EQ(map->GetTile({1, 1, 2}), stone.get());
    map->ClearTile({1, 1, 0});
    map->CompressBounds();
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{1, 1, 2}, {1, 1, 1}}));
    map->SetTile({1, 1, -1}, grass);
    // Bounds also grow downwards in z: layers -1..2 make a depth of 4.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{1, 1, -1}, {1, 1, 4}}));
}

TEST_F(TilemapTest, ReportsEachRealChange) {
    std::vector<Vector3Int> changed;
    map->onTileChanged.Add([&](Vector3Int cell) { changed.push_back(cell); });
    map->SetTile({0, 0, 0}, grass);
    const auto version = map->Version();
    map->SetTile({0, 0, 0}, grass);  // the same tile again
    map->ClearTile({9, 9, 0});       // nothing there
    // Neither call altered a cell, so the version stands still, and the list below has no entry
    // for them.
    EXPECT_EQ(map->Version(), version);
    map->SetTile({0, 0, 0}, stone);
    map->SetTile({3, 0, 1}, grass);
    // Cell (0, 0, 0) appears twice, once for the first tile and once for its replacement.
    EXPECT_EQ(changed, (std::vector<Vector3Int>{{0, 0, 0}, {0, 0, 0}, {3, 0, 1}}));

    changed.clear();
    map->ClearAllTiles();
    // One report for each cell that held a tile, (0, 0, 0) and (3, 0, 1), not one for the whole
    // map.
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(map->TileCount(), 0u);
    EXPECT_EQ(map->CellBounds(), BoundsInt{});
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
}

TEST_F(TilemapTest, CellsAndWorldPointsFollowTheObject) {
    map->transform().SetPosition({10, -5, 0});
    EXPECT_EQ(map->CellToWorld({2, 3, 0}), (Vector3{12, -2, 0}));
    // CellToWorld gives the lower-left corner of the cell; the centre lies half a unit further on
    // x and y.
    EXPECT_EQ(map->GetCellCenterWorld({2, 3, 0}), (Vector3{12.5f, -1.5f, 0}));
    EXPECT_EQ(map->WorldToCell({12.9f, -1.1f, 0}), (Vector3Int{2, 3, 0}));
    // The local point is (-0.5, -0.5), which must round down to -1; cutting off the fraction would
    // give cell 0.
    EXPECT_EQ(map->WorldToCell({9.5f, -5.5f, 0}), (Vector3Int{-1, -1, 0}));
}

}  // namespace
