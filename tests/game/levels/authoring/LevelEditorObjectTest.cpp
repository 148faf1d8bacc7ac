// The level editor on small painted maps: where water, ponds, borders and bottom edges go, which
// style each takes, moving the land to the origin, and the fault of a tile without a style.

#include "game/levels/authoring/LevelEditorObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "game/levels/authoring/LevelStyleError.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

TilePtr MakeTile(const std::string& name) {
    auto tile = std::make_shared<Tile>();
    tile->name = name;
    return tile;
}

// A style whose every tile is named after its field and the style ("A.left", "A.pond", ...).
ZoneTileSet Style(const std::string& name) {
    ZoneTileSet s;
    s.groundTile = MakeTile(name);
    s.waterTile = MakeTile(name + ".water");
    s.halfWaterTile = MakeTile(name + ".half");
    s.poundWater = MakeTile(name + ".pond");
    s.leftBorderTile = MakeTile(name + ".left");
    s.rightBorderTile = MakeTile(name + ".right");
    s.topBorderTile = MakeTile(name + ".top");
    s.bottomBorderTile = MakeTile(name + ".bottom");
    s.bottomLeftBorderTile = MakeTile(name + ".bottomLeft");
    s.bottomRightBorderTile = MakeTile(name + ".bottomRight");
    s.topRightBorderTile = MakeTile(name + ".topRight");
    s.topLeftBorderTile = MakeTile(name + ".topLeft");
    s.endLeftGroundTile = MakeTile(name + ".endLeft");
    s.endMiddleGroundTile = MakeTile(name + ".endMiddle");
    s.endRightGroundTile = MakeTile(name + ".endRight");
    s.endSingleGroundTile = MakeTile(name + ".endSingle");
    return s;
}

class LevelEditor : public ::testing::Test {
protected:
    void SetUp() override {
        editor.landSource = &land;
        editor.waterSource = &water;
        editor.poundWaterTilemap = &ponds;
        editor.borderTilemap = &borders;
        editor.endGroundTilemap = &ends;
        editor.waterTile = MakeTile("sea");
        editor.endMiddleGroundTile = MakeTile("default.endMiddle");
        editor.zoneTileSets = {a, b};
        editor.FillMap();
    }

    void Paint(std::initializer_list<std::pair<int, int>> cells, const ZoneTileSet& style) {
        for (const auto& [x, y] : cells) land.SetTile({x, y, 0}, style.groundTile);
    }

    static Cells Painted(const Tilemap& tilemap, int z = 0) {
        Cells cells;
        const BoundsInt b = tilemap.CellBounds();
        for (int x = b.position.x; x < b.Max().x; ++x)
            for (int y = b.position.y; y < b.Max().y; ++y)
                if (tilemap.HasTile({x, y, z})) cells.emplace(x, y);
        return cells;
    }

    static std::string NameAt(const Tilemap& tilemap, int x, int y, int z = 0) {
        const Tile* tile = tilemap.GetTile({x, y, z});
        return tile ? tile->name : "(none)";
    }

    ZoneTileSet a = Style("A"), b = Style("B");
    Tilemap land, water, ponds, borders, ends;
    LevelEditorObject editor;
};

TEST_F(LevelEditor, ASingleCellGetsWaterAroundAllEightBordersAndASingleEnd) {
    Paint({{0, 0}}, a);
    editor.FillAll();

    // The padded 3 x 3 box and the ring just beyond it, all but the land cell, all of the seed's tile.
    Cells expected;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            if (x != 0 || y != 0) expected.emplace(x, y);
    EXPECT_EQ(Painted(water), expected);
    EXPECT_EQ(NameAt(water, 2, 2), "sea");
    EXPECT_EQ(ponds.TileCount(), 0u);

    const char* pieces[] = {"A.left", "A.right", "A.top", "A.bottom", "A.bottomLeft", "A.bottomRight", "A.topRight", "A.topLeft"};
    for (int z = 1; z <= 8; ++z) EXPECT_EQ(NameAt(borders, 0, 0, z), pieces[z - 1]) << "depth " << z;
    EXPECT_EQ(borders.TileCount(), 8u);

    EXPECT_EQ(NameAt(ends, 0, -1, 0), "A.endSingle");
    EXPECT_EQ(NameAt(ends, 0, -1, 1), "A.half");
    EXPECT_EQ(ends.TileCount(), 2u);
}

TEST_F(LevelEditor, ACellEnclosedByLandIsAPondInTheStyleOfTheFirstNearestLand) {
    // A ring around (1, 1): its left column in style A, the rest in B. Two land cells lie one
    // step from the hole in column 0 and 1; the scan keeps the first, column by column.
    Paint({{0, 0}, {0, 1}, {0, 2}}, a);
    Paint({{1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, b);
    editor.FillAll();

    EXPECT_FALSE(water.HasTile({1, 1, 0}));
    EXPECT_EQ(Painted(ponds), (Cells{{1, 1}}));
    EXPECT_EQ(NameAt(ponds, 1, 1), "A.pond");
    // Inner sides get their own borders: the hole is open land for the cells around it.
    EXPECT_EQ(NameAt(borders, 0, 1, 2), "A.right");
    EXPECT_EQ(NameAt(borders, 2, 1, 1), "B.left");
    EXPECT_EQ(NameAt(borders, 1, 2, 4), "B.bottom");
    // The pond lies under land, so a face hangs into it as into the sea, between land on both sides.
    EXPECT_EQ(NameAt(ends, 1, 1, 0), "B.endMiddle");
}

TEST_F(LevelEditor, TwoCellsSideBySideEndLeftAndRight) {
    Paint({{0, 0}, {1, 0}}, a);
    editor.FillAll();
    EXPECT_EQ(NameAt(ends, 0, -1), "A.endLeft");
    EXPECT_EQ(NameAt(ends, 1, -1), "A.endRight");
    EXPECT_EQ(NameAt(ends, 0, -1, 1), "A.half");
    EXPECT_EQ(NameAt(ends, 1, -1, 1), "A.half");
    // Between them no side border: each is the other's land.
    EXPECT_FALSE(borders.HasTile({0, 0, 2}));
    EXPECT_FALSE(borders.HasTile({1, 0, 1}));
}

TEST_F(LevelEditor, AFaceBetweenFacesStaysMiddleAndOneBesideLandEndsOnlyOnItsOpenSide) {
    // An L: three cells in a row and one below the right end. Under the left two hang faces; the
    // middle one has a face on its left and land (the cell below the right end) on its right.
    Paint({{0, 1}, {1, 1}, {2, 1}, {2, 0}}, a);
    editor.FillBottomLand();
    EXPECT_EQ(NameAt(ends, 0, 0), "A.endLeft");
    EXPECT_EQ(NameAt(ends, 1, 0), "A.endMiddle");
    EXPECT_EQ(NameAt(ends, 2, -1), "A.endSingle");
    EXPECT_FALSE(ends.HasTile({2, 0, 0}));
}

TEST_F(LevelEditor, ResettingTheLandMovesItsCornerToTheOrigin) {
    for (int x = 5; x <= 9; ++x)
        for (int y = 7; y <= 9; ++y) land.SetTile({x, y, 0}, x == 5 && y == 7 ? a.groundTile : b.groundTile);
    editor.ResetLandPosition();
    const BoundsInt bounds = land.CellBounds();
    EXPECT_EQ(bounds.position, (Vector3Int{0, 0, 0}));
    EXPECT_EQ(bounds.size, (Vector3Int{5, 3, 1}));
    EXPECT_EQ(land.TileCount(), 15u);
    EXPECT_EQ(NameAt(land, 0, 0), "A");
    EXPECT_EQ(NameAt(land, 4, 2), "B");
}

TEST_F(LevelEditor, WaterStaysOutsideTheLandAndItsPaddingAndLeavesNoOldTiles) {
    editor.waterPadding = 2;
    water.SetTile({40, 40, 0}, editor.waterTile);  // from an earlier fill, far away
    Paint({{0, 0}, {1, 0}, {2, 0}}, a);
    editor.FillWater();
    const Cells cells = Painted(water);
    EXPECT_FALSE(cells.count({40, 40}));
    for (const auto& [x, y] : cells) {
        EXPECT_TRUE(x >= -3 && x <= 5 && y >= -3 && y <= 3) << x << ", " << y;
        EXPECT_FALSE(land.HasTile({x, y, 0})) << x << ", " << y;
    }
    EXPECT_EQ(cells.size(), 9u * 7u - 3u);
}

TEST_F(LevelEditor, ALandTileWithoutAStyleFailsNamingItsCellAndTile) {
    const TilePtr stray = MakeTile("flowers");
    land.SetTile({0, 0, 0}, a.groundTile);
    land.SetTile({3, 0, 0}, a.groundTile);
    land.SetTile({1, 0, 0}, stray);
    try {
        editor.FillBorders();
        FAIL() << "no error";
    } catch (const LevelStyleError& e) {
        EXPECT_EQ(e.TileName(), "flowers");
        EXPECT_EQ(e.LandCell(), (Vector3Int{1, 0, 0}));
        EXPECT_NE(std::string(e.what()).find("\"flowers\" at cell (1, 0)"), std::string::npos) << e.what();
    }
    // An empty cell that takes its style from that tile names the cell looked up as well.
    try {
        (void)editor.GetTileSet({1, 1, 0});
        FAIL() << "no error";
    } catch (const LevelStyleError& e) {
        EXPECT_EQ(e.LandCell(), (Vector3Int{1, 0, 0}));
        EXPECT_EQ(e.LookedUp(), (Vector3Int{1, 1, 0}));
    }
}

TEST_F(LevelEditor, ClosestLandIsNoneOnEmptyLandAndALaterStyleOfTheSameGroundReplacesAnEarlier) {
    EXPECT_EQ(editor.GetClosestLandTile({0, 0, 0}), nullptr);
    ZoneTileSet other = Style("other");
    other.groundTile = a.groundTile;
    editor.zoneTileSets.push_back(other);
    editor.FillMap();
    Paint({{0, 0}}, a);
    EXPECT_EQ(editor.GetTileSet({0, 0, 0}).leftBorderTile->name, "other.left");
    EXPECT_EQ(editor.GetClosestLandTile({7, 3, 0}), a.groundTile.get());
}

TEST_F(LevelEditor, TheChecksNeedTheirLayersAndTheDefaultMiddleEnd) {
    EXPECT_TRUE(editor.CheckCutConditions() && editor.CheckBordersConditions() && editor.CheckEndLandConditions());
    editor.waterSource = nullptr;
    editor.endMiddleGroundTile = nullptr;
    EXPECT_FALSE(editor.CheckCutConditions());
    EXPECT_FALSE(editor.CheckBordersConditions());
    EXPECT_FALSE(editor.CheckEndLandConditions());
}

}  // namespace
