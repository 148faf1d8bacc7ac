// The level editor on map files: the generated layers written beside the painted ones, the level
// moved whole with its land, and what stops a run, each named.

#include "game/levels/authoring/LevelEditorSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/authoring/LevelStyleError.h"
#include "game/world/MapCells.h"
#include "tests/support/SmallMap.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using Cells = std::set<std::pair<int, int>>;

// One style for the ground "t/0" and the wall "t/1": borders "t/2", half water "t/3", ponds "t/6",
// faces "t/5" with single ends "t/7"; the sea is "t/4".
json Styles() {
    json style{{"groundTile", {"t/0", "t/1"}}, {"halfWaterTile", "t/3"}, {"poundWater", "t/6"}, {"endLeftGroundTile", "t/5"},
               {"endMiddleGroundTile", "t/5"}, {"endRightGroundTile", "t/5"}, {"endSingleGroundTile", "t/7"}};
    for (const char* side : {"left", "right", "top", "bottom", "bottomLeft", "bottomRight", "topRight", "topLeft"})
        style[std::string(side) + "BorderTile"] = "t/2";
    return {{"landSource", {"Ground", "Walls"}}, {"waterTile", "t/4"}, {"endMiddleGroundTile", "t/5"}, {"zoneTileSets", {style}}};
}

Cells CellsOf(const TiledMap& map, const std::string& layerName) {
    Cells cells;
    const TiledLayer* layer = map.FindLayer(layerName);
    if (layer) MapCells::ForEachTile(map, *layer, [&](Vector2Int cell, std::uint32_t) { cells.emplace(cell.x, cell.y); });
    return cells;
}

std::vector<std::string> LayerNames(const TiledMap& map) {
    std::vector<std::string> names;
    for (const TiledLayer& layer : map.layers) names.push_back(layer.name);
    return names;
}

TEST(LevelEditorSession, FillWritesTheGeneratedLayersAroundThePaintedOnesAndLeavesThoseAlone) {
    TempFolder folder;
    std::ofstream(folder / "styles.json") << Styles().dump();
    // A 2 x 2 island (a wall on its upper right) in a 4 x 4 map, its area marked.
    SmallMap small(4, 4);
    small.Tiles({"Ground", {"....", ".a..", ".aa.", "...."}})
        .Tiles({"Walls", {"....", "..b.", "....", "...."}, json::array({{{"name", "collider"}, {"type", "bool"}, {"value", true}}})})
        .Object("SpawnArea", "Slimes", 2, 2, {{"size", {2, 2}}})
        .Property(LevelEditorSession::StylesProperty, "file", "styles.json");
    const TiledMap before = TiledMap::Parse(small.Json(), folder / "island.tmj");
    LevelEditorSession session(before, std::nullopt);
    session.Run(LevelOperation::Fill);
    const TiledMap& after = session.Map();

    EXPECT_EQ(LayerNames(after), (std::vector<std::string>{"Water", "Bottom edges", "Bottom edges 1", "Ground", "Walls", "Borders 1",
                                                           "Borders 2", "Borders 3", "Borders 4", "Borders 5", "Borders 6",
                                                           "Borders 7", "Borders 8", "Spawns"}));
    const TiledLayer& water = *after.FindLayer("Water");
    EXPECT_TRUE(water.properties.GetBool("collider"));
    EXPECT_EQ(water.properties.GetString("tilemap"), "Water");
    EXPECT_EQ(after.FindLayer("Borders 6")->properties.GetInt("z"), 6);
    EXPECT_EQ(after.FindLayer("Bottom edges 1")->properties.GetString("tilemap"), "Bottom edges");
    // The sea fills the map around the land; what lay beyond the map's edge is left out, and said.
    Cells sea;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (!(x >= 1 && x <= 2 && y >= 1 && y <= 2)) sea.emplace(x, y);
    EXPECT_EQ(CellsOf(after, "Water"), sea);
    EXPECT_EQ(session.Notes(), (std::vector<std::string>{"Water: 20 cells beyond the map's edge left out"}));
    // Faces hang under the two lower land cells; the wall counts as land, so nothing hangs under it.
    EXPECT_EQ(CellsOf(after, "Bottom edges"), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(CellsOf(after, "Borders 2"), (Cells{{2, 1}, {2, 2}}));
    // Painted layers and objects stay as they were.
    EXPECT_EQ(*after.FindLayer("Ground"), *before.FindLayer("Ground"));
    EXPECT_EQ(*after.FindLayer("Walls"), *before.FindLayer("Walls"));
    EXPECT_EQ(after.FindLayer("Spawns")->objects, before.FindLayer("Spawns")->objects);
    // What is written reads back as it was made, and a second fill changes nothing.
    const TiledMap reread = TiledMap::Parse(after.Serialize(), folder / "island.tmj");
    EXPECT_EQ(reread, after);
    LevelEditorSession again(reread, std::nullopt);
    again.Run(LevelOperation::Fill);
    EXPECT_EQ(again.Map(), reread);
}

TEST(LevelEditorSession, MovingTheLandToTheOriginMovesTheWholeLevel) {
    SmallMap small(8, 6, true);
    small.Tiles({"Ground", {"........", ".....aa.", ".....aa.", "........", "........", "........"}})
        .Tiles({"Walls", {"........", ".......b", "........", "........", "........", "........"}})
        .Object("SpawnArea", "Slimes", 6, 4, {{"size", {2, 2}}})
        .Property(LevelEditorSession::StylesProperty, "string", Styles().dump());
    LevelEditorSession session(TiledMap::Parse(small.Json(), "moved.tmj"), std::nullopt);
    session.Run(LevelOperation::FillAll);
    const TiledMap& after = session.Map();
    EXPECT_EQ(CellsOf(after, "Ground"), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(CellsOf(after, "Walls"), (Cells{{2, 1}}));
    const TiledMapObject& area = after.FindLayer("Spawns")->objects.at(0);
    EXPECT_EQ(area.x, 1 * 16);
    EXPECT_EQ(area.y, (6 - 1) * 16);
    // An infinite map has room below and left of the origin: the water lies there too.
    EXPECT_TRUE(CellsOf(after, "Water").count({-1, -1}));
    EXPECT_TRUE(session.Notes().empty());
}

TEST(LevelEditorSession, WhatStopsARunIsNamed) {
    const auto map = [](const json& styles, const std::string& ground = ".aa.") {
        SmallMap small(4, 3);
        small.Tiles({"Ground", {"....", ground, "...."}}).Tiles({"Walls", {"....", "....", "...."}});
        if (!styles.is_null()) small.Property(LevelEditorSession::StylesProperty, "string", styles.dump());
        return TiledMap::Parse(small.Json(), "stops.tmj");
    };
    const auto failure = [](const TiledMap& tiled, LevelOperation operation) -> std::string {
        try {
            LevelEditorSession session(tiled, std::nullopt);
            session.Run(operation);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    };
    json misspelt = Styles();
    misspelt["wavePadding"] = 2;
    json unknownTile = Styles();
    unknownTile["zoneTileSets"][0]["poundWater"] = "t/pond";
    json noWalls = Styles();
    noWalls["landSource"] = {"Ground", "Cliffs"};
    json noBorders = Styles();
    noBorders["borderTilemap"] = nullptr;
    const struct {
        const char* what;
        TiledMap tiled;
        LevelOperation operation;
        std::string message;
    } cases[] = {
        {"no styles", map(nullptr), LevelOperation::Fill, "the map names no styles"},
        {"a misspelt setting", map(misspelt), LevelOperation::Fill, "wavePadding: is no setting of the level editor"},
        {"a tile the tilesets lack", map(unknownTile), LevelOperation::Fill, "poundWater: no tile of the map's tilesets is named \"t/pond\""},
        {"a land layer the map lacks", map(noWalls), LevelOperation::FillWater, "the land layer \"Cliffs\""},
        {"no border layer", map(noBorders), LevelOperation::FillBorders, "the styles name no border layer"},
        {"no border layer for clearing either", map(noBorders), LevelOperation::ClearBorders, "the styles name no border layer"},
        {"a ground tile without a style", map(Styles(), ".ac."), LevelOperation::Fill, "the land tile \"t/2\" at cell (2, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = failure(c.tiled, c.operation);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
