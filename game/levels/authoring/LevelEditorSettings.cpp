/*
 * Turns a styles document, already parsed as JSON, into the editor's settings, working with names
 * alone: no tile or layer is looked up here. Parse walks the top-level keys, and a key that is
 * absent keeps the value its member is initialised with. Text and Layer check single values, while
 * ReadStyles expands each entry of the style list into one or more complete sets of names. The
 * first wrong value or unknown key ends the reading through Fail, so a caller gets either whole
 * settings or an exception.
 */
#include "game/levels/authoring/LevelEditorSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

// Each name serves both as the JSON key that IsTileField accepts and as the tile name ReadStyles
// puts after a sheet, so renaming a row changes what documents may say.
const std::array<LevelEditorSettings::TileField, 16> LevelEditorSettings::ZoneTileFields{{
    {"groundTile", &ZoneTileSet::groundTile},
    {"waterTile", &ZoneTileSet::waterTile},
    {"halfWaterTile", &ZoneTileSet::halfWaterTile},
    {"poundWater", &ZoneTileSet::poundWater},
    {"leftBorderTile", &ZoneTileSet::leftBorderTile},
    {"rightBorderTile", &ZoneTileSet::rightBorderTile},
    {"topBorderTile", &ZoneTileSet::topBorderTile},
    {"bottomBorderTile", &ZoneTileSet::bottomBorderTile},
    {"bottomLeftBorderTile", &ZoneTileSet::bottomLeftBorderTile},
    {"bottomRightBorderTile", &ZoneTileSet::bottomRightBorderTile},
    {"topRightBorderTile", &ZoneTileSet::topRightBorderTile},
    {"topLeftBorderTile", &ZoneTileSet::topLeftBorderTile},
    {"endLeftGroundTile", &ZoneTileSet::endLeftGroundTile},
    {"endMiddleGroundTile", &ZoneTileSet::endMiddleGroundTile},
    {"endRightGroundTile", &ZoneTileSet::endRightGroundTile},
    {"endSingleGroundTile", &ZoneTileSet::endSingleGroundTile},
}};

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& what) {
    throw std::invalid_argument(where + ": " + field + ": " + what);
}

bool IsTileField(const std::string& name) {
    const auto& fields = LevelEditorSettings::ZoneTileFields;
    return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return name == f.name; });
}

// An empty text passes, since it means no tile; ReadStyles refuses it for ground tiles itself.
std::string Text(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_string()) Fail(where, field, "must be a text (a tile's name, or \"\" for none)");
    return value.get<std::string>();
}

// Unlike a tile, a layer is left out with null, and an empty name is an error.
std::optional<std::string> Layer(const json& value, const std::string& where, const std::string& field) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string() || value.get<std::string>().empty()) Fail(where, field, "must be a layer's name, or null for none");
    return value.get<std::string>();
}

// One entry of "zoneTileSets": one style per ground tile it lists.
void ReadStyles(const json& entry, const std::string& where, const std::string& field, std::vector<LevelEditorSettings::StyleNames>& out) {
    if (!entry.is_object()) Fail(where, field, "must be an object of tiles");
    std::string sheet;
    if (entry.contains("sheet")) sheet = Text(entry["sheet"], where, field + ".sheet");
    LevelEditorSettings::StyleNames style;
    // Every field gets an entry before the keys are read, so the loop below only overwrites
    // defaults. With the sheet "tiles_zone1", waterTile starts as "tiles_zone1/waterTile"; with no
    // sheet, or an empty one, it starts as "".
    for (const auto& f : LevelEditorSettings::ZoneTileFields) style[f.name] = sheet.empty() ? "" : sheet + "/" + f.name;
    std::vector<std::string> grounds;
    for (const auto& [key, value] : entry.items()) {
        const std::string at = field + "." + key;
        if (key == "sheet") continue;
        if (!IsTileField(key)) Fail(where, at, "is no field of a zone style");
        // Ground tiles are gathered apart because each of them becomes a style of its own.
        if (key != "groundTile") {
            style[key] = Text(value, where, at);
            continue;
        }
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) grounds.push_back(Text(value[i], where, at + "[" + std::to_string(i) + "]"));
        } else {
            grounds.push_back(Text(value, where, at));
        }
    }
    // The loop never writes groundTile into the style, so it still holds the sheet's default here.
    // An entry that does give the key, even as an empty list, gets no default and fails on the
    // next line.
    if (!entry.contains("groundTile") && !sheet.empty()) grounds.push_back(style["groundTile"]);
    if (grounds.empty()) Fail(where, field + ".groundTile", "a zone style needs the ground tile that identifies it");
    for (const std::string& ground : grounds) {
        if (ground.empty()) Fail(where, field + ".groundTile", "a ground tile cannot be none");
        style["groundTile"] = ground;
        // The style is copied, so two ground tiles give two styles that differ only in groundTile.
        out.push_back(style);
    }
}

}  // namespace

LevelEditorSettings LevelEditorSettings::Parse(const json& document, const std::string& where) {
    if (!document.is_object()) Fail(where, "(document)", "must be a JSON object");
    LevelEditorSettings settings;
    for (const auto& [key, value] : document.items()) {
        if (key == "waterPadding") {
            // The type is tested first because 1.0 or a text is no integer, and the range is
            // tested as long long so that a large number is refused before it is narrowed to int.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000)
                Fail(where, key, "must be a whole number from 0 to 1000");
            settings.waterPadding = value.get<int>();
        } else if (key == "landSource") {
            // Clearing drops the initial "Ground", so null or an empty list leaves no land layer;
            // a null inside a list is skipped.
            settings.landSource.clear();
            if (value.is_array()) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    const auto layer = Layer(value[i], where, key + "[" + std::to_string(i) + "]");
                    if (layer) settings.landSource.push_back(*layer);
                }
            } else if (const auto layer = Layer(value, where, key)) {
                settings.landSource.push_back(*layer);
            }
        } else if (key == "waterSource") {
            settings.waterSource = Layer(value, where, key);
        } else if (key == "poundWaterTilemap") {
            settings.poundWaterTilemap = Layer(value, where, key);
        } else if (key == "borderTilemap") {
            settings.borderTilemap = Layer(value, where, key);
        } else if (key == "endGroundTilemap") {
            settings.endGroundTilemap = Layer(value, where, key);
        } else if (key == "zoneTileSets") {
            if (!value.is_array()) Fail(where, key, "must be a list of zone styles");
            // Styles are appended in document order, and the index goes into the error's field, as
            // in "zoneTileSets[0].groundTile[1]".
            for (std::size_t i = 0; i < value.size(); ++i) ReadStyles(value[i], where, key + "[" + std::to_string(i) + "]", settings.zoneTileSets);
        } else if (IsTileField(key) && key != "groundTile") {
            settings.defaults[key] = Text(value, where, key);
        } else {
            Fail(where, key, "is no setting of the level editor");
        }
    }
    return settings;
}
