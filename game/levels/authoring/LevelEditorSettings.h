#pragma once
// What the level editor is told about a map, as a styles document (JSON) names it: the tile maps
// it reads and writes, the water padding, the default tiles and the zone styles, tiles named as
// the map's tilesets name them ("tiles_zone1/groundTile"). Every key is optional:
//
//   {"waterPadding": 1,
//    "landSource": "Ground" or ["Ground", "Walls"],   tile maps painted by hand; together the land
//    "waterSource": "Water", "poundWaterTilemap": "Ponds", "borderTilemap": "Borders",
//    "endGroundTilemap": "Bottom edges",              generated; null leaves one out
//    "waterTile": "...", "endMiddleGroundTile": "...", and the other defaults by their names,
//    "zoneTileSets": [{"sheet": "tiles_zone1", "groundTile": "..." or ["...", "..."], "waterTile": "...", ...}]}
//
// A zone style's tiles default to "<sheet>/<field name>" when it names a sheet, else to none; ""
// is no tile. A style listing several ground tiles stands for one style per ground tile.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/authoring/ZoneTileSet.h"

struct LevelEditorSettings {
    // The tile fields of a zone style, in their order, with their names.
    struct TileField {
        const char* name;
        TilePtr ZoneTileSet::*member;
    };
    static const std::array<TileField, 16> ZoneTileFields;

    // A zone style as named: field name -> tile name ("" for none), ground tile included.
    using StyleNames = std::map<std::string, std::string>;

    int waterPadding = 1;
    std::vector<std::string> landSource{"Ground"};
    std::optional<std::string> waterSource{"Water"};
    std::optional<std::string> poundWaterTilemap{"Ponds"};
    std::optional<std::string> borderTilemap{"Borders"};
    std::optional<std::string> endGroundTilemap{"Bottom edges"};
    // The default tiles named, by field name ("waterTile", ...).
    StyleNames defaults;
    std::vector<StyleNames> zoneTileSets;

    // Reads a styles document; throws std::invalid_argument "<where>: <field>: <what is wrong>".
    static LevelEditorSettings Parse(const nlohmann::json& document, const std::string& where);
};
