/*
 * Checks reading and writing of Tiled maps and tilesets: what the fixture files turn into, that
 * saving and loading again loses nothing, and that bad input is refused with an error naming the
 * file and the field. The reading tests look into maps loaded from the fixtures folder, while
 * tests that write do so in a temporary folder. The error cases start from one small JSON map,
 * break it in a single place, write it out and load it.
 */
#include "engine/render/TiledMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/platform/Files.h"
#include "engine/render/TiledMapError.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

// Failures show the map as it would be saved.
inline void PrintTo(const TiledMap& map, std::ostream* os) { *os << map.Serialize(); }

namespace {
const std::filesystem::path Fixtures = std::filesystem::path(HEROBASE_TESTS_DIR) / "engine" / "render" / "fixtures" / "tiled";

// Reads the file anew on each call, so no test sees another's changes. A failed load throws and
// fails the calling test.
TiledMap Village() { return TiledMap::Load(Fixtures / "village.tmj"); }

TEST(TiledMapReadTest, TileLayersKeepDataFlagsGroupsAndOffsets) {
    const TiledMap map = Village();
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.tileWidth, 16);
    EXPECT_FALSE(map.infinite);
    EXPECT_EQ(map.nextLayerId, 7);
    EXPECT_EQ(map.nextObjectId, 6);
    EXPECT_EQ(map.properties.GetInt("zone"), 1);
    EXPECT_EQ(map.properties.GetString("music"), "village");
    ASSERT_EQ(map.layers.size(), 3u);

    const TiledLayer& ground = map.layers[0];
    EXPECT_EQ(ground.type, TiledLayerType::Tile);
    // 4 columns by 3 rows, stored row by row from the top: cell (2, 2) is entry 2 * 4 + 2 = 10.
    ASSERT_EQ(ground.data.size(), 12u);
    EXPECT_EQ(ground.GidAt(1, 0), 2u);
    // Row 2: an H-flipped tile 2, and tile 3 flipped vertically and diagonally.
    EXPECT_EQ(TiledGid::Id(ground.GidAt(2, 2)), 2u);
    // A gid packs the tile number and the flip flags into one value. It has to be split before the
    // number is used, or a flipped tile looks like an enormous tile number.
    EXPECT_EQ(TiledGid::Flags(ground.GidAt(2, 2)), TiledGid::FlippedHorizontally);
    EXPECT_EQ(TiledGid::Id(ground.GidAt(3, 2)), 3u);
    EXPECT_EQ(TiledGid::Flags(ground.GidAt(3, 2)), TiledGid::FlippedVertically | TiledGid::FlippedDiagonally);
    // Column 4 is one past the right edge. Without a range check the index 0 * 4 + 4 would give
    // the first tile of the next row.
    EXPECT_EQ(ground.GidAt(4, 0), 0u) << "outside the layer";

    const TiledLayer* props = map.FindLayer("decor/props");
    ASSERT_NE(props, nullptr);
    // Offsets are pixels with y running down: half a tile to the right and one tile up.
    EXPECT_EQ(props->offsetX, 8);
    EXPECT_EQ(props->offsetY, -16);
    EXPECT_DOUBLE_EQ(props->opacity, 0.5);
    EXPECT_EQ(map.FindLayer("props"), nullptr) << "a layer in a group is found by its path";
    const TiledLayer* top = map.FindLayer("decor/border-top");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->visible);
    // To the map these are plain properties. The loader reads them and puts this layer at depth 3
    // of the tile map "border".
    EXPECT_EQ(top->properties.GetString("tilemap"), "border");
    EXPECT_EQ(top->properties.GetInt("z"), 3);
}

TEST(TiledMapReadTest, ObjectsKeepShapesAndTypedProperties) {
    const TiledMap map = Village();
    const TiledLayer* spawns = map.FindLayer("spawns");
    ASSERT_NE(spawns, nullptr);
    ASSERT_EQ(spawns->objects.size(), 5u);
    const TiledMapObject& area = spawns->objects[0];
    EXPECT_EQ(area.type, "SpawnArea");
    // Object positions and sizes are in pixels: x 16 is one tile in, width 32 is two tiles.
    EXPECT_EQ(area.x, 16);
    EXPECT_EQ(area.width, 32);

    struct Expected {
        const char* name;
        TiledPropertyType type;
        json value;
    };
    const Expected expected[] = {{"boss", TiledPropertyType::Bool, false},
                                 {"count", TiledPropertyType::Int, 3},
                                 {"label", TiledPropertyType::String, "Zone 1"},
                                 {"rate", TiledPropertyType::Float, 0.5},
                                 {"target", TiledPropertyType::Object, 2},
                                 {"template", TiledPropertyType::File, "../templates/slime.json"},
                                 {"tint", TiledPropertyType::Color, "#ff00ff00"}};
    // The loop below only looks for expected names, so this count is what catches a surplus
    // property.
    ASSERT_EQ(area.properties.items.size(), std::size(expected));
    for (const Expected& e : expected) {
        const TiledProperty* p = area.properties.Find(e.name);
        ASSERT_NE(p, nullptr) << e.name;
        // The type needs its own check because json treats 3 and 3.0 as equal, so the value alone
        // does not tell an int from a float.
        EXPECT_EQ(p->type, e.type) << e.name;
        EXPECT_EQ(p->value, e.value) << e.name;
    }
    // Colours are written with alpha first: ff alpha, 00 red, ff green, 00 blue.
    EXPECT_EQ(area.properties.GetColor("tint"), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(area.properties.GetFloat("rate"), 0.5f);
    EXPECT_FLOAT_EQ(area.properties.GetFloat("count"), 3.f) << "an int reads as a float";
    // The caller gets the fallback passed in, not 0.5 cut down to 0.
    EXPECT_EQ(area.properties.GetInt("rate", -1), -1) << "a float does not read as an int";
    // A file property is handed out as written; the relative path is not resolved here.
    EXPECT_EQ(area.properties.GetString("template"), "../templates/slime.json");

    EXPECT_TRUE(spawns->objects[1].point);
    const TiledMapObject& fence = spawns->objects[2];
    EXPECT_FALSE(fence.visible);
    ASSERT_EQ(fence.polygon.size(), 3u);
    // Polygon points are offsets from the object's own position, so they can be negative and need
    // not be whole pixels.
    EXPECT_EQ(fence.polygon[2], (TiledPoint{8, -12.25}));
    EXPECT_TRUE(spawns->objects[3].ellipse);
    // Degrees, clockwise as in the editor; the loader negates them for the engine.
    EXPECT_EQ(spawns->objects[3].rotation, 45);
    // Tile objects carry flip flags in their gid just as layer cells do. Gid 5 is the first tile
    // of the second tileset.
    EXPECT_EQ(spawns->objects[4].gid, TiledGid::FlippedVertically | 5u);
}

TEST(TiledMapReadTest, TilesetsEmbeddedAndExternal) {
    const TiledMap map = Village();
    ASSERT_EQ(map.tilesets.size(), 2u);
    const TiledTileset& terrain = map.tilesets[0];
    EXPECT_TRUE(terrain.source.empty());
    EXPECT_FALSE(terrain.IsImageCollection());
    // Two columns of 16 px tiles: tile 3 is column 3 % 2 = 1, row 3 / 2 = 1, so its corner is (16,
    // 16).
    EXPECT_EQ(terrain.TileRect(3), (RectInt{16, 16, 16, 16}));
    ASSERT_NE(terrain.FindTile(3), nullptr);
    EXPECT_EQ(terrain.FindTile(3)->type, "Water");
    // The fallback is true, so a false answer proves that the property was found.
    EXPECT_FALSE(terrain.FindTile(3)->properties.GetBool("walkable", true));
    EXPECT_EQ(terrain.FindTile(0)->properties.GetString("name"), "grass");

    const TiledTileset& props = map.tilesets[1];
    EXPECT_EQ(props.source, "props.tsj");
    // Gids count on across tilesets: terrain takes 1 to 4, so gid 5 is tile 0 of this one.
    EXPECT_EQ(props.firstGid, 5);
    EXPECT_TRUE(props.IsImageCollection());
    // In an image collection each tile has its own image, and its rectangle is that whole image
    // starting at (0, 0).
    EXPECT_EQ(props.TileRect(0), (RectInt{0, 0, 16, 32}));
    EXPECT_EQ(props.FindTile(1)->image, "rock.png");
    // Fields without a member of their own are kept as raw JSON in extra.
    EXPECT_EQ(props.extra.at("grid").at("orientation"), "orthogonal");
    // Image names are relative to the tileset's own file, which need not lie in the map's folder.
    EXPECT_EQ(map.TilesetFolder(props), Fixtures);

    // 4 and 5 are the two sides of the border between the tilesets. Flip flags must not affect the
    // search, and 0 means an empty cell.
    EXPECT_EQ(map.TilesetFor(4), &terrain);
    EXPECT_EQ(map.TilesetFor(5 | TiledGid::FlippedHorizontally), &props);
    EXPECT_EQ(map.TilesetFor(0), nullptr);
}

TEST(TiledMapReadTest, InfiniteMapReadsChunksInBothEncodings) {
    const TiledMap map = TiledMap::Load(Fixtures / "endless.tmj");
    EXPECT_TRUE(map.infinite);
    ASSERT_EQ(map.layers.size(), 2u);
    const TiledLayer& land = map.layers[0];
    // Cells of an infinite map may be negative. GidAt has to find the chunk that covers a cell,
    // and where there is none it answers 0, the same as for an empty cell.
    ASSERT_EQ(land.chunks.size(), 2u);
    EXPECT_EQ(land.startX, -4);
    EXPECT_EQ(land.GidAt(-4, -4), 1u);
    EXPECT_EQ(land.GidAt(-1, -1), 2u);
    EXPECT_EQ(land.GidAt(1, 1), 1u);
    EXPECT_EQ(land.GidAt(-1, 0), 0u) << "between chunks";

    const TiledLayer& water = map.layers[1];
    EXPECT_EQ(water.encoding, "base64");
    EXPECT_EQ(water.GidAt(0, 0), 3u);
    EXPECT_EQ(water.GidAt(1, 1), 4u);
    // The flag sits in the highest bits of the 32-bit value, so this cell shows that all four
    // bytes of an entry are decoded.
    EXPECT_EQ(water.GidAt(3, 3), TiledGid::FlippedHorizontally | 4u);
    // The chunk size stays among the raw editor settings; when painted tiles are written back, new
    // chunks are cut to it.
    EXPECT_EQ(map.extra.at("editorsettings").at("chunksize").at("width"), 4);
}

class TiledMapRoundTripTest : public testing::TestWithParam<const char*> {};

TEST_P(TiledMapRoundTripTest, LoadSaveLoadGivesTheSameMap) {
    TempFolder temp;
    // village.tmj refers to props.tsj, so the two must lie side by side. The images are not
    // copied: loading a map keeps their names without needing the files.
    for (const char* file : {"village.tmj", "props.tsj", "endless.tmj"}) std::filesystem::copy_file(Fixtures / file, temp / file);
    const TiledMap original = TiledMap::Load(temp / GetParam());
    // Saved in the same folder as the source, so relative references stay as they were and the two
    // maps can be equal.
    original.Save(temp / "again.tmj");
    const TiledMap again = TiledMap::Load(temp / "again.tmj");
    EXPECT_EQ(again, original);
    EXPECT_EQ(again.Serialize(), original.Serialize());

    // Comparing maps would not notice a field that saving drops and loading fills with a default,
    // so the written text itself is checked for its fields.
    const json saved = json::parse(again.Serialize());
    for (const char* field : {"type", "version", "tiledversion", "orientation", "renderorder", "nextlayerid", "nextobjectid",
                              "compressionlevel", "infinite", "tilewidth", "tileheight", "layers", "tilesets"})
        EXPECT_TRUE(saved.contains(field)) << field;
    EXPECT_EQ(saved["type"], "map");
}

// One finite map with an external tileset, and one infinite map with chunks and both encodings.
INSTANTIATE_TEST_SUITE_P(Fixtures, TiledMapRoundTripTest, testing::Values("village.tmj", "endless.tmj"));

TEST(TiledMapWriteTest, ReferencesFollowTheMapAndEncodingsAreKept) {
    TempFolder temp;
    const TiledMap village = Village();
    std::filesystem::create_directories(temp / "a" / "b");
    // The new folder is not where the map came from, so references copied over unchanged would
    // point to nothing.
    village.Save(temp / "a" / "b" / "v.tmj");
    const std::string text = Files::Read(temp / "a" / "b" / "v.tmj", Files::Kind::Map);
    const json saved = json::parse(text);
    const std::filesystem::path source = saved["tilesets"][1]["source"].get<std::string>();
    EXPECT_TRUE(source.is_relative());
    // Both sides are resolved to a full path first, because the relative form depends on where the
    // temporary folder lies.
    EXPECT_EQ(std::filesystem::weakly_canonical(temp / "a" / "b" / source), std::filesystem::weakly_canonical(Fixtures / "props.tsj"));
    // The embedded tileset has no file of its own, so its image reference must be rewritten along
    // with the map.
    EXPECT_EQ(std::filesystem::weakly_canonical(temp / "a" / "b" / saved["tilesets"][0]["image"].get<std::string>()),
              std::filesystem::weakly_canonical(Fixtures / "terrain.png"));
    EXPECT_TRUE(saved["layers"][0]["data"].is_array());
    EXPECT_FALSE(saved["layers"][0].contains("offsetx")) << "defaults are left out as the editor leaves them";

    const json endless = json::parse(TiledMap::Load(Fixtures / "endless.tmj").Serialize());
    EXPECT_EQ(endless["layers"][1]["encoding"], "base64");
    // Comparing the whole text also fixes the byte order and the flip flag of the last cell, which
    // the encoding name alone would not show.
    EXPECT_EQ(endless["layers"][1]["chunks"][0]["data"], "AwAAAAMAAAADAAAAAwAAAAMAAAAEAAAABAAAAAMAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAgA==");
}

TEST(TiledMapWriteTest, TilesetFileRoundTrip) {
    TempFolder temp;
    const TiledTileset props = TiledMap::LoadTileset(Fixtures / "props.tsj");
    TiledMap::SaveTileset(props, temp / "props.tsj");
    EXPECT_EQ(TiledMap::LoadTileset(temp / "props.tsj"), props);
    const std::string text = Files::Read(temp / "props.tsj", Files::Kind::Map);
    // The type tells a tileset file from a map file; loading a map refuses this one.
    EXPECT_EQ(json::parse(text)["type"], "tileset");
}

TEST(TiledPropertyTest, ColoursReadAndWrite) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    // Eight digits are alpha, red, green, blue, so 80 in front means 128 / 255. Six digits leave
    // alpha out and read as opaque. A wrong length, a missing # or a digit that is not hexadecimal
    // is refused.
    const Case cases[] = {{"#ff00ff00", true, {0, 1, 0, 1}},    {"#80ff0000", true, {1, 0, 0, 128 / 255.f}},
                          {"#0000ff", true, {0, 0, 1, 1}},      {"#FFFFFFFF", true, {1, 1, 1, 1}},
                          {"#12345", false, {}},                {"ff00ff00", false, {}},
                          {"#gg000000", false, {}},             {"", false, {}}};
    for (const Case& c : cases) {
        Color color;
        EXPECT_EQ(TiledProperty::ParseColor(c.text, color), c.ok) << c.text;
        // After a refusal the colour is not looked at, so callers must not count on what it holds.
        if (c.ok) {
            EXPECT_EQ(color, c.color) << c.text;
            Color back;
            // The colours are compared, not the texts, since "#FFFFFFFF" or "#0000ff" may come
            // back spelled differently. Equality is exact: 128 / 255 has to become 80 again.
            ASSERT_TRUE(TiledProperty::ParseColor(TiledProperty::FormatColor(color), back));
            EXPECT_EQ(back, color) << c.text;
        }
    }
}

// A small valid map that each error case breaks in one place.
json SmallMap() {
    // Four cells and a tileset with gids 1 to 4; the cases count on these numbers, as with gid 9,
    // which no tileset covers. A list of pairs that start with a string becomes a JSON object, so
    // the extra braces around layers and tilesets are what make them arrays of one object.
    return {{"type", "map"},          {"version", "1.8"},      {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
            {"renderorder", "right-down"}, {"width", 2},        {"height", 2},             {"tilewidth", 16},
            {"tileheight", 16},       {"infinite", false},     {"nextlayerid", 2},        {"nextobjectid", 1},
            {"layers", {{{"type", "tilelayer"}, {"id", 1}, {"name", "ground"}, {"width", 2}, {"height", 2},
                         {"data", {1, 0, 0, 1}}, {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}}}},
            {"tilesets", {{{"firstgid", 1}, {"name", "t"}, {"tilewidth", 16}, {"tileheight", 16}, {"tilecount", 4},
                           {"columns", 2}, {"image", "t.png"}, {"imagewidth", 32}, {"imageheight", 32}}}}};
}

struct ErrorCase {
    const char* name;
    // Changes the document in place, or replaces it with a string that is written to the file as
    // it stands. The folder is passed so that a case can put further files beside the map.
    std::function<void(json&, const TempFolder&)> breakIt;
    const char* file;  // the file the error names
    // The path to the field within the named file, empty when the text cannot be parsed and so has
    // no fields.
    const char* field;
    const char* message;  // a part of the message
};

class TiledMapErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(TiledMapErrorTest, NamesTheFileAndTheField) {
    TempFolder temp;
    json doc = SmallMap();
    // Has to come before the write, as the loader only sees what is in the file.
    GetParam().breakIt(doc, temp);
    const std::filesystem::path path = temp / "level.tmj";
    // Dumping a string would put quotes around it and make it valid JSON, so broken text is
    // written raw.
    Files::WriteAtomic(path, doc.is_string() ? doc.get<std::string>() : doc.dump());
    try {
        TiledMap::Load(path);
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.File(), (temp / GetParam().file).string());
        EXPECT_EQ(e.Field(), GetParam().field);
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // The message has to name the file as well, so that it is of use when shown or logged on
        // its own.
        EXPECT_NE(std::string(e.what()).find(GetParam().file), std::string::npos) << e.what();
    }
}

// Leaves the layer's size alone: it is still 2 by 2, so the data has to unpack to 4 tiles of four
// bytes each.
void CompressedLayer(json& doc, const char* method, const char* data) {
    doc["layers"][0]["encoding"] = "base64";
    doc["layers"][0]["compression"] = method;
    doc["layers"][0]["data"] = data;
}

// The function at the end names each test after its case. googletest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledMapErrorTest,
    testing::Values(
        ErrorCase{"MissingWidth", [](json& d, const TempFolder&) { d.erase("width"); }, "level.tmj", "width", "missing"},
        // Compressed data must unpack to exactly the layer's tiles.
        ErrorCase{"ZlibOfThreeTiles", [](json& d, const TempFolder&) { CompressedLayer(d, "zlib", "eJxjZEAAAAAYAAI="); }, "level.tmj",
                  "layers[0].data", "zlib data: unpacks to 3 tiles, the layer needs 4"},
        ErrorCase{"ZstdOfFiveTiles", [](json& d, const TempFolder&) { CompressedLayer(d, "zstd", "KLUv/QRYhQAAUAEAAQAAAAEAAAABABvAAjTJLdM="); },
                  "level.tmj", "layers[0].data", "zstd data: unpacks to more tiles than the layer holds"},
        ErrorCase{"GzipCutShort", [](json& d, const TempFolder&) { CompressedLayer(d, "gzip", "H4sIAAAAAAACA2NkQABGIAYAob0="); }, "level.tmj",
                  "layers[0].data", "gzip data: the compressed data ends early"},
        ErrorCase{"ZlibDamaged", [](json& d, const TempFolder&) { CompressedLayer(d, "zlib", "AAECAwQFBgcICQ=="); }, "level.tmj",
                  "layers[0].data", "zlib data: the compressed data is damaged"},
        // A few compressed bytes cannot make the game unpack a layer of any size it likes.
        ErrorCase{"HugeCompressedLayer",
                  [](json& d, const TempFolder&) {
                      CompressedLayer(d, "zlib", "eJxjZEAAAAAYAAI=");
                      // 5000 * 5000 = 25,000,000 tiles would take 100 million bytes. The error
                      // speaks of the tile count and not of the data, and it goes by the layer's
                      // own size, since the map stays 2 by 2.
                      d["layers"][0]["width"] = 5000;
                      d["layers"][0]["height"] = 5000;
                  },
                  "level.tmj", "layers[0].data", "25000000 tiles are too many"},
        ErrorCase{"UnknownCompression", [](json& d, const TempFolder&) { CompressedLayer(d, "lzma", "AAAA"); }, "level.tmj",
                  "layers[0].compression", "unknown compression \"lzma\""},
        ErrorCase{"CompressedCsv",
                  [](json& d, const TempFolder&) {
                      CompressedLayer(d, "zlib", "");
                      // Must follow the call above, which sets the encoding to base64 and would
                      // overwrite this.
                      d["layers"][0]["encoding"] = "csv";
                  },
                  "level.tmj", "layers[0].compression", "needs the encoding base64"},
        ErrorCase{"Isometric", [](json& d, const TempFolder&) { d["orientation"] = "isometric"; }, "level.tmj", "orientation",
                  "only orthogonal"},
        ErrorCase{"UnreadableTileset", [](json& d, const TempFolder&) { d["tilesets"] = {{{"firstgid", 1}, {"source", "gone.tsj"}}}; },
                  "level.tmj", "tilesets[0].source", "gone.tsj"},
        ErrorCase{"BrokenExternalTileset",
                  [](json& d, const TempFolder& t) {
                      // The tileset can be read but lacks its tile width, so the error names this
                      // file and a field within it. A tileset that cannot be read at all is
                      // reported at the map's source field instead.
                      Files::WriteAtomic(t / "bad.tsj", R"({"type": "tileset", "name": "bad", "tileheight": 16, "tilecount": 1})");
                      d["tilesets"] = {{{"firstgid", 1}, {"source", "bad.tsj"}}};
                  },
                  "bad.tsj", "tilewidth", "missing"},
        ErrorCase{"ShortData", [](json& d, const TempFolder&) { d["layers"][0]["data"] = {1, 0, 0}; }, "level.tmj", "layers[0].data",
                  "holds 3 tiles, the layer needs 4"},
        ErrorCase{"GidOfNoTileset", [](json& d, const TempFolder&) { d["layers"][0]["data"] = {1, 9, 0, 0}; }, "level.tmj",
                  "layers[0].data[1]", "tile id 9"},
        ErrorCase{"NegativeGid", [](json& d, const TempFolder&) { d["layers"][0]["data"] = {1, -1, 0, 0}; }, "level.tmj",
                  "layers[0].data[1]", "tile id"},
        ErrorCase{"BadBase64",
                  [](json& d, const TempFolder&) {
                      d["layers"][0]["encoding"] = "base64";
                      // The star is not a base64 character. No compression is set, so the failure
                      // comes from the decoding alone.
                      d["layers"][0]["data"] = "not*base64";
                  },
                  "level.tmj", "layers[0].data", "base64"},
        ErrorCase{"PropertyOfWrongKind",
                  [](json& d, const TempFolder&) { d["layers"][0]["properties"] = {{{"name", "z"}, {"type", "int"}, {"value", "high"}}}; },
                  "level.tmj", "layers[0].properties[0].value", "whole number"},
        ErrorCase{"UnknownPropertyType",
                  [](json& d, const TempFolder&) { d["properties"] = {{{"name", "a"}, {"type", "vector"}, {"value", 1}}}; }, "level.tmj",
                  "properties[0].type", "vector"},
        ErrorCase{"UnknownLayerType", [](json& d, const TempFolder&) { d["layers"][0]["type"] = "hexlayer"; }, "level.tmj",
                  "layers[0].type", "hexlayer"},
        ErrorCase{"ObjectWithoutPosition",
                  [](json& d, const TempFolder&) {
                      // Added behind the tile layer, which makes it layers[1]. The object has a y
                      // but no x, and the error points to the exact object.
                      d["layers"].push_back({{"type", "objectgroup"}, {"name", "o"}, {"objects", {{{"id", 1}, {"y", 2}}}}});
                  },
                  "level.tmj", "layers[1].objects[0].x", "missing"},
        ErrorCase{"ATilesetFile", [](json& d, const TempFolder&) { d["type"] = "tileset"; }, "level.tmj", "type", "\"map\""},
        ErrorCase{"NotJson", [](json& d, const TempFolder&) { d = std::string("{\"width\": 3,"); }, "level.tmj", "", "not a valid JSON"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(TiledMapErrorTest, UnreadableMapFileNamesIt) {
    TempFolder temp;
    try {
        TiledMap::Load(temp / "nowhere.tmj");
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        // A file that cannot be opened gives the same error type as bad content, so one catch
        // covers both.
        EXPECT_EQ(e.File(), (temp / "nowhere.tmj").string());
    }
    // A folder that cannot be made: a file stands in its place.
    Files::WriteAtomic(temp / "taken", "x");
    // Saving needs "taken" to be a folder, and its failure also arrives as a TiledMapError, the
    // type that loading throws.
    EXPECT_THROW(Village().Save(temp / "taken" / "v.tmj"), TiledMapError);
}
}  // namespace
