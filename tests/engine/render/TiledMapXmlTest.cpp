// The editor's XML files (.tmx, .tsx, .tx) and compressed tile data, read, written back and
// checked against the editor itself where it is installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/TiledMap.h"
#include "engine/render/TiledMapReader.h"
#include "engine/render/TiledMapWriter.h"
#include "engine/render/TiledMapError.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;

// Loads fixture maps and tilesets, checks the layers, objects and properties that come out, and
// then checks what saving writes and which errors broken input raises. Tests that save a fixture
// map work in a temporary folder holding a copy of the fixtures, because maps name their tilesets
// and templates by relative path. Round trips compare whole TiledMap values. PrintTo serves those
// comparisons: GoogleTest finds it by argument-dependent lookup, so it has to stay outside the
// unnamed namespace, and a mismatch then prints the serialized map. The error cases each damage
// one small map held as text and expect a TiledMapError that names the place.
inline void PrintTo(const TiledMap& map, std::ostream* os) { *os << map.Serialize(); }

namespace {
// Shared by all tests that use fixtures, so nothing may be written here: tests that save go
// through CopyFixtures first.
const std::filesystem::path Fixtures = std::filesystem::path(HEROBASE_TESTS_DIR) / "engine" / "render" / "fixtures" / "tiled";

// The fixtures copied into a fresh folder, so that saved files can sit beside them.
void CopyFixtures(const TempFolder& temp) {
    // The walk is not recursive, so a fixture placed in a subfolder would not reach the copy.
    // copy_file throws when the target exists, which means a folder can be filled only once.
    for (const auto& entry : std::filesystem::directory_iterator(Fixtures))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), temp / entry.path().filename());
}

// Row by row: H-flipped tile 2, and tile 1 flipped vertically and diagonally.
const std::vector<std::uint32_t> EncodedGids = {1, 2, 0, 3, TiledGid::FlippedHorizontally | 2, 4,
                                               TiledGid::FlippedVertically | TiledGid::FlippedDiagonally | 1, 0};

// Each layer in the fixtures is named after the way its data is stored, and all of them must
// decode to EncodedGids with the flip flags still set in the ids. The encoding and compression are
// checked as well, since the writer relies on them to store a layer the same way again.
TEST(TiledMapXmlReadTest, EveryEncodingAndCompressionGivesTheSameTiles) {
    struct Expected {
        const char* layer;
        const char* encoding;
        const char* compression;
    };
    // The encoding "xml" stands for tiles written as one element each, which is why the loop
    // expects that layer to be absent from the .tmj file.
    const Expected layers[] = {{"csv", "csv", ""},      {"base64", "base64", ""}, {"zlib", "base64", "zlib"},
                               {"gzip", "base64", "gzip"}, {"zstd", "base64", "zstd"}, {"xml", "xml", ""}};
    for (const char* file : {"encodings.tmx", "encodings.tmj"}) {
        const TiledMap map = TiledMap::Load(Fixtures / file);
        EXPECT_EQ(map.tilesets.at(0).name, "terrain") << "the external .tsx tileset";
        for (const Expected& e : layers) {
            const TiledLayer* layer = map.FindLayer(e.layer);
            // Both sides are turned into std::string because comparing two const char pointers
            // would compare addresses, not text.
            if (std::string(file) == "encodings.tmj" && std::string(e.layer) == "xml") {
                EXPECT_EQ(layer, nullptr) << "JSON has no tile elements";
                continue;
            }
            // An ASSERT rather than an EXPECT, because the next lines dereference the pointer.
            ASSERT_NE(layer, nullptr) << file << " " << e.layer;
            EXPECT_EQ(layer->data, EncodedGids) << file << " " << e.layer;
            EXPECT_EQ(layer->encoding, e.encoding) << file << " " << e.layer;
            EXPECT_EQ(layer->compression, e.compression) << file << " " << e.layer;
        }
    }
}

// GidAt takes map coordinates, not positions inside a chunk, and the layer has to find the chunk
// that holds them. In an infinite map these can be negative.
TEST(TiledMapXmlReadTest, InfiniteMapsReadTheirChunks) {
    const TiledMap map = TiledMap::Load(Fixtures / "endless.tmx");
    EXPECT_TRUE(map.infinite);
    const TiledLayer& packed = map.layers.at(0);
    EXPECT_EQ(packed.compression, "zstd");
    ASSERT_EQ(packed.chunks.size(), 2u);
    // The first chunk begins at column -4, so x = -3 below lies one column to the right of its
    // left edge: -3 - (-4) = 1.
    EXPECT_EQ(packed.chunks[0].x, -4);
    EXPECT_EQ(packed.GidAt(-4, 0), 1u);
    EXPECT_EQ(packed.GidAt(-3, 1), 2u);
    EXPECT_EQ(packed.GidAt(3, 3), 3u);
    // A cell without a tile reads as 0, the id that no tileset uses.
    EXPECT_EQ(packed.GidAt(0, 0), 0u);
    const TiledLayer& plain = map.layers.at(1);
    EXPECT_EQ(plain.encoding, "csv");
    EXPECT_EQ(plain.GidAt(3, -1), 3u);
    // Settings the game has no field for land in extra under their JSON names. The comparison is
    // with the number 4, so the reader has to convert the XML attribute from text.
    EXPECT_EQ(map.extra["editorsettings"]["chunksize"]["width"], 4);
}

TEST(TiledMapXmlReadTest, TilesetsKeepSpacingKeyColourAndTheirTiles) {
    const TiledMap map = TiledMap::Load(Fixtures / "objects.tmx");
    const TiledTileset& terrain = map.tilesets.at(0);
    EXPECT_EQ(terrain.source, "terrain.tsx");
    EXPECT_EQ(terrain.margin, 2);
    EXPECT_EQ(terrain.spacing, 1);
    EXPECT_EQ(terrain.transparentColor, "#ff00ff");
    // Tile 3 is the second tile of the second row, and both coordinates come from the margin plus
    // one tile and one gap: 2 + 1 * (16 + 1) = 19. Leaving out either the margin or the spacing
    // would shift the rectangle onto neighbouring pixels.
    EXPECT_EQ(terrain.TileRect(3), (RectInt{19, 19, 16, 16}));
    const TiledTile* brick = terrain.FindTile(1);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->type, "wall");
    // This is a custom property that happens to be called "name", read from the tile's properties
    // and not from a field of the tile.
    EXPECT_EQ(brick->properties.GetString("name"), "brick");
    EXPECT_TRUE(brick->properties.GetBool("solid"));
    // What the game does not use is kept in the JSON format's own fields.
    EXPECT_EQ(brick->extra["probability"], 0.5);
    // The whole list is compared, so the order of the frames counts as well as their values, and
    // the ids and durations must be numbers, not strings.
    EXPECT_EQ(brick->extra["animation"], json::parse(R"([{"tileid": 1, "duration": 200}, {"tileid": 2, "duration": 100}])"));
    EXPECT_EQ(brick->extra["objectgroup"]["objects"][0]["height"], 8);
    EXPECT_EQ(terrain.extra["wangsets"][0]["wangtiles"][0]["wangid"], json::parse("[0,1,0,1,0,1,0,1]"));

    const TiledTileset& props = map.tilesets.at(1);
    // In an image collection each tile has its own picture, so there is no grid to compute from:
    // tile 0 gets a rectangle that starts at 0,0 and has its own size, 16 by 32.
    EXPECT_TRUE(props.IsImageCollection());
    // Map ids are the first id plus the local tile number, so the rock, local tile 1, has the map
    // id 6. The object test relies on this.
    EXPECT_EQ(props.firstGid, 5);
    ASSERT_NE(props.FindTile(1), nullptr);
    EXPECT_EQ(props.FindTile(1)->image, "rock.png");
    EXPECT_EQ(props.TileRect(0), (RectInt{0, 0, 16, 32}));

    // Old files name neither the tile count nor the columns: the image gives them.
    TempFolder temp;
    // The width holds three tiles, two gaps and a margin on each side: 1 + 16 + 1 + 16 + 1 + 16 +
    // 1 = 52. The height holds two rows: 1 + 16 + 1 + 16 + 1 = 35. That gives 3 columns and 3 * 2
    // = 6 tiles.
    Files::WriteAtomic(temp / "old.tsx", R"(<tileset name="old" tilewidth="16" tileheight="16" spacing="1" margin="1">
                                              <image source="old.png" width="52" height="35"/></tileset>)");
    // The test never creates old.png, so the size has to come from the attributes of the image
    // element and not from opening the picture.
    const TiledTileset old = TiledMap::LoadTileset(temp / "old.tsx");
    EXPECT_EQ(old.columns, 3);
    EXPECT_EQ(old.tileCount, 6);
    // Without a width and height on the image there is nothing to derive the count from, and
    // loading has to fail instead of returning a tileset with no tiles.
    Files::WriteAtomic(temp / "older.tsx", R"(<tileset name="older" tilewidth="16" tileheight="16"><image source="old.png"/></tileset>)");
    try {
        TiledMap::LoadTileset(temp / "older.tsx");
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.Field(), "<tileset name=\"older\">");
        EXPECT_NE(std::string(e.what()).find("neither its tile count nor the size of its image"), std::string::npos) << e.what();
    }
}

TEST(TiledMapXmlReadTest, ObjectsKeepShapesTypedPropertiesAndTemplates) {
    const TiledMap map = TiledMap::Load(Fixtures / "objects.tmx");
    EXPECT_EQ(map.properties.GetString("note"), "first line\nsecond line");
    EXPECT_EQ(map.extra["backgroundcolor"], "#203040");
    const TiledLayer* ground = map.FindLayer("world/ground");
    ASSERT_NE(ground, nullptr);
    // The flip flag is part of the id that GidAt returns, so callers must separate it from the
    // tile number themselves.
    EXPECT_EQ(ground->GidAt(0, 1), TiledGid::FlippedHorizontally | 2);
    EXPECT_EQ(map.FindLayer("world")->offsetX, 8);
    EXPECT_EQ(map.FindLayer("world")->extra["locked"], true);

    const TiledLayer* things = map.FindLayer("things");
    ASSERT_NE(things, nullptr);
    ASSERT_EQ(things->objects.size(), 8u);
    const TiledMapObject& spawn = things->objects[0];
    EXPECT_EQ(spawn.type, "SpawnArea");
    // Type and value are checked separately because several types share one JSON representation: a
    // colour and a file path are both strings, and an object reference is a plain number.
    struct Expected {
        const char* name;
        TiledPropertyType type;
        json value;
    };
    const Expected expected[] = {{"count", TiledPropertyType::Int, 3},
                                 {"rate", TiledPropertyType::Float, 0.25},
                                 {"boss", TiledPropertyType::Bool, true},
                                 {"tint", TiledPropertyType::Color, "#ff00ff00"},
                                 {"script", TiledPropertyType::File, "../scripts/spawn.lua"},
                                 {"target", TiledPropertyType::Object, 2},
                                 {"loot", TiledPropertyType::Class, json::parse(R"({"item": "stone", "chance": 0.5, "range": {"min": 1, "max": 4}})")},
                                 {"mystery", TiledPropertyType::String, "calm"}};
    for (const Expected& e : expected) {
        const TiledProperty* p = spawn.properties.Find(e.name);
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->type, e.type) << e.name;
        EXPECT_EQ(p->value, e.value) << e.name;
    }
    // propertyType keeps the name of a custom type beside the basic one. "mystery" shows that it
    // is not limited to classes: its type is String, yet it still carries the name "Mood".
    EXPECT_EQ(spawn.properties.Find("loot")->propertyType, "Loot");
    EXPECT_EQ(spawn.properties.Find("mystery")->propertyType, "Mood");

    EXPECT_TRUE(things->objects[1].point);
    EXPECT_TRUE(things->objects[2].ellipse);
    EXPECT_EQ(things->objects[2].rotation, 45);
    EXPECT_EQ(things->objects[3].polyline, (std::vector<TiledPoint>{{0, 0}, {16, 0}, {16, 16.5}}));
    // The id without its flag is 6, which is local tile 1 of the second tileset, since that one
    // starts at 5.
    EXPECT_EQ(things->objects[4].gid, TiledGid::FlippedVertically | 6);
    EXPECT_FALSE(things->objects[4].visible);
    EXPECT_EQ(things->objects[5].extra["text"]["text"], "Keep out");
    // The XML form stores this as wrap="1", as the write test below shows, so the reader must turn
    // it into a boolean and the writer back into 1.
    EXPECT_EQ(things->objects[5].extra["text"]["wrap"], true);

    // Template instances: the template's fields under the instance's own; the template's tile is
    // renumbered into the map's tilesets (terrain.tsx starts at 1 in both).
    const TiledMapObject& chest = things->objects[6];
    // In the map this object gives only its id, template and position, so the name, type, tile,
    // width and gold checked here all come from chest.tx.
    EXPECT_EQ(chest.name, "chest");
    EXPECT_EQ(chest.type, "Chest");
    EXPECT_EQ(chest.gid, 4u);
    EXPECT_EQ(chest.x, 32);
    EXPECT_EQ(chest.width, 16);
    EXPECT_EQ(chest.properties.GetInt("gold"), 10);
    const TiledMapObject& big = things->objects[7];
    EXPECT_EQ(big.name, "big chest");
    // The instance's own value wins over the template's 10, property by property: "locked", which
    // it does not set, still comes through from the template.
    EXPECT_EQ(big.properties.GetInt("gold"), 50);
    // The fallback passed is true, so a result of false proves that the property was found and not
    // merely missing.
    EXPECT_FALSE(big.properties.GetBool("locked", true));
    EXPECT_EQ(big.extra["template"], "chest.tx");
}

// Calls visit on tile layers at any depth, going down into the children of each layer. The layers
// are passed by reference so that visit can change them in place.
template <class Visit>
void ForEachTileLayer(std::vector<TiledLayer>& layers, const Visit& visit) {
    for (TiledLayer& layer : layers) {
        if (layer.type == TiledLayerType::Tile) visit(layer);
        ForEachTileLayer(layer.layers, visit);
    }
}

// One case: the fixture to load and the extension to save it under. The extension, dot included,
// selects the format and is appended to the file names "again" and "third".
struct RoundTrip {
    const char* from;
    const char* to;
};

class TiledMapXmlRoundTripTest : public testing::TestWithParam<RoundTrip> {};

// Saved (as XML or JSON) and read back, a map is the same map, with everything it does not use.
TEST_P(TiledMapXmlRoundTripTest, SaveAndReadGivesTheSameMap) {
    TempFolder temp;
    CopyFixtures(temp);
    // Loaded from the copy and saved beside it, so that relative references to tilesets and
    // templates resolve the same way for both files.
    const TiledMap original = TiledMap::Load(temp / GetParam().from);
    const std::filesystem::path saved = temp / (std::string("again") + GetParam().to);
    original.Save(saved);
    TiledMap again = TiledMap::Load(saved);
    // A JSON list of tile ids that names no encoding is CSV in XML.
    if (TiledMap::IsXmlFile(saved) != TiledMap::IsXmlFile(original.path)) ForEachTileLayer(again.layers, [](TiledLayer& layer) {
        if (layer.encoding == "csv") layer.encoding.clear();
    });
    // A copy is adjusted instead of the original, and under the same condition as the map read
    // back. Clearing "csv" on both sides makes a named and an unnamed plain list equal, while
    // base64 layers must still keep their encoding and compression.
    TiledMap expected = original;
    ForEachTileLayer(expected.layers, [&](TiledLayer& layer) {
        if (layer.encoding == "csv" && TiledMap::IsXmlFile(saved) != TiledMap::IsXmlFile(original.path)) layer.encoding.clear();
    });
    // The two maps come from files with different names, so equality must not depend on where a
    // map was loaded from.
    EXPECT_EQ(again, expected);
    // And again: the second save writes what the first wrote.
    TiledMap::Load(saved).Save(temp / (std::string("third") + GetParam().to));
    // Comparing the text catches drift that comparing maps cannot, such as a changed order or
    // number format that still reads back as the same value.
    EXPECT_EQ(Files::Read(temp / (std::string("third") + GetParam().to), Files::Kind::Map), Files::Read(saved, Files::Kind::Map));
}

// The pair encodings.tmx to .tmj is not in the list: its layer of tile elements becomes a JSON
// list without an encoding, so the maps would not compare equal. WritesWhatTheEditorWrites checks
// that conversion instead.
INSTANTIATE_TEST_SUITE_P(Fixtures, TiledMapXmlRoundTripTest,
                         testing::Values(RoundTrip{"encodings.tmx", ".tmx"}, RoundTrip{"endless.tmx", ".tmx"}, RoundTrip{"endless.tmx", ".tmj"},
                                         RoundTrip{"objects.tmx", ".tmx"}, RoundTrip{"objects.tmx", ".tmj"}, RoundTrip{"encodings.tmj", ".tmx"},
                                         RoundTrip{"village.tmj", ".tmx"}, RoundTrip{"endless.tmj", ".tmx"}),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. For example, "endless.tmx" and
                             // ".tmj" give "endless_tmx_to_tmj".
                             std::string name = std::string(info.param.from) + "_to" + info.param.to;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// Attributes that only a tile layer's data uses, found on another kind of layer, stay where they
// were: a tile's collision shapes with a stray compression read back the same.
TEST(TiledMapXmlWriteTest, AnObjectLayerKeepsDataAttributesAsItsOwn) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="t" tilewidth="16" tileheight="16" tilecount="1" columns="1">
 <image source="t.png" width="16" height="16"/>
 <tile id="0">
  <objectgroup draworder="index" encoding="base64" compression="zstd">
   <object id="1" x="0" y="8" width="16" height="8"/>
  </objectgroup>
 </tile>
</tileset>
)";
    // Reader and writer are called directly on text, so this test puts no file on disk.
    const TiledTileset tileset = TiledMapReader::ReadTilesetFile(text, "/nowhere/t.tsx");
    const std::string saved = TiledMapWriter::TilesetText(tileset, "/nowhere/t.tsx");
    // Needed beside the equality check below: if the reader dropped the attribute, both tilesets
    // would lack it and still compare equal.
    EXPECT_NE(saved.find("compression=\"zstd\""), std::string::npos) << saved;
    EXPECT_EQ(TiledMapReader::ReadTilesetFile(saved, "/nowhere/t.tsx"), tileset);
}

TEST(TiledMapXmlWriteTest, WritesWhatTheEditorWrites) {
    TempFolder temp;
    CopyFixtures(temp);
    const TiledMap map = TiledMap::Load(temp / "objects.tmx");
    map.Save(temp / "saved.tmx");
    const std::string text = Files::Read(temp / "saved.tmx", Files::Kind::Map);
    // The list mixes elements the game uses with unknown ones, such as futuremapflag and
    // futureshape, which must survive a save. Object 7 has to come out with nothing but its id,
    // template and position, although the loaded object also holds the template's fields.
    for (const char* part : {"<map version=\"1.8\"", "futuremapflag=\"yes\"", "<futureshape kind=\"star\" arms=\"5\"",
                             "<property name=\"note\">first line\nsecond line</property>", "<data encoding=\"csv\">",
                             "<object id=\"7\" template=\"chest.tx\" x=\"32\" y=\"48\" />", "<property name=\"gold\" type=\"int\" value=\"50\" />",
                             "<polyline points=\"0,0 16,0 16,16.5\" />", "<text pixelsize=\"12\" wrap=\"1\" color=\"#ff202020\" halign=\"center\">Keep out</text>", "<image source=\"sky.png\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // An instance writes only what it changes from its template.
    EXPECT_EQ(text.find("<object id=\"8\" template=\"chest.tx\" name=\"big chest\" x=\"48\" y=\"48\">"), text.find("<object id=\"8\""));
    // "locked" is set only by the template, so it must not be copied into the map. "gold" does
    // appear, because object 8 changes it to 50.
    EXPECT_EQ(text.find("name=\"locked\""), std::string::npos);

    // Compressed layers are written compressed again, as the content of <data> only.
    TiledMap::Load(temp / "encodings.tmx").Save(temp / "encodings-saved.tmx");
    const std::string encodings = Files::Read(temp / "encodings-saved.tmx", Files::Kind::Map);
    EXPECT_NE(encodings.find("<data encoding=\"base64\" compression=\"zstd\">"), std::string::npos) << encodings;
    // The leading space limits the search to an attribute called data. In JSON the tiles are a
    // field of the layer, but in XML they belong inside the element.
    EXPECT_EQ(encodings.find(" data=\""), std::string::npos) << encodings;
    TiledMap::Load(temp / "encodings.tmx").Save(temp / "encodings-saved.tmj");
    const json saved = json::parse(Files::Read(temp / "encodings-saved.tmj", Files::Kind::Map));
    EXPECT_EQ(saved["layers"][4]["compression"], "zstd");
    // Compressed tiles are base64 text in JSON, while uncompressed ones are a list of numbers.
    EXPECT_TRUE(saved["layers"][4]["data"].is_string());
    EXPECT_TRUE(saved["layers"][5]["data"].is_array()) << "tile elements become a JSON list";
    EXPECT_FALSE(saved["layers"][5].contains("encoding"));

    // A tileset saved as .tsx reads back the same.
    const TiledTileset terrain = TiledMap::LoadTileset(temp / "terrain.tsx");
    // Saving as .tsx and as .tsj must both lead back to an equal tileset, so neither format may
    // lose a field the other one keeps.
    TiledMap::SaveTileset(terrain, temp / "terrain-again.tsx");
    EXPECT_EQ(TiledMap::LoadTileset(temp / "terrain-again.tsx"), terrain);
    TiledMap::SaveTileset(terrain, temp / "terrain-again.tsj");
    EXPECT_EQ(TiledMap::LoadTileset(temp / "terrain-again.tsj"), terrain);
}

// A small map with one layer, which each case breaks in its own way.
const char* SmallMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="2" height="2" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="4" columns="2"><image source="t.png" width="32" height="32"/></tileset>
 <layer id="1" name="ground" width="2" height="2"><data encoding="csv">1,0,0,1</data></layer>
 <objectgroup id="2" name="marks"><object id="5" x="1" y="2"/></objectgroup>
</map>
)";

struct XmlErrorCase {
    // Becomes the name of the test, so it may hold only letters, digits and underscores and must
    // be unique in the list.
    const char* name;
    const char* find;  // replaced in SmallMap by `replace`; "": `replace` is the whole file
    const char* replace;
    // Compared in full with the error's Field(), while the message needs to match only in part. It
    // is the path of elements down to the fault, each marked with its name or id where it has one.
    const char* field;
    const char* message;  // a part of the message
};

class TiledMapXmlErrorTest : public testing::TestWithParam<XmlErrorCase> {};

// Builds the broken map, loads it and checks the three parts of the error: file, element and
// message.
TEST_P(TiledMapXmlErrorTest, NamesTheFileAndTheElement) {
    TempFolder temp;
    std::string text = GetParam().find[0] ? SmallMap : GetParam().replace;
    if (GetParam().find[0]) {
        // Only the first match is replaced. If SmallMap is edited so that a case no longer finds
        // its text, the case stops here instead of calling replace with npos, which would throw.
        const std::size_t at = text.find(GetParam().find);
        ASSERT_NE(at, std::string::npos) << GetParam().find;
        text.replace(at, std::string(GetParam().find).size(), GetParam().replace);
    }
    Files::WriteAtomic(temp / "level.tmx", text);
    // Written for every case, though only TemplateTileOfAnotherTileset refers to it. Its tile
    // belongs to iso.tsx, which SmallMap does not use, so the tile cannot be given an id in the
    // map.
    Files::WriteAtomic(temp / "iso.tx", R"(<template><tileset firstgid="1" source="iso.tsx"/><object gid="1"/></template>)");
    try {
        TiledMap::Load(temp / "level.tmx");
        // Reached only when loading succeeds. FAIL records the failure and returns from the test.
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        // The map is named even when the trouble lies in a file it refers to, such as gone.tsx or
        // gone.tx, because the reference is what has to be corrected.
        EXPECT_EQ(e.File(), (temp / "level.tmx").string());
        EXPECT_EQ(e.Field(), GetParam().field);
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Tiles are counted from 1 in the messages: in "1,x,0,1" the bad entry is tile 2. The tileset
// starts at id 1 and has 4 tiles, so ids 1 to 4 are valid and the 9 in the last place is reported
// as tile 4. The 2 by 2 layer needs 4 tiles, so "1,0,0" is one short.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledMapXmlErrorTest,
    testing::Values(
        XmlErrorCase{"NotXml", "</map>", "", "", "not a valid XML file"},
        XmlErrorCase{"ATileset", "", "<tileset name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"0\"/>", "",
                     "holds a <tileset>, not a <map>"},
        XmlErrorCase{"Isometric", "orthogonal", "isometric", "<map> attribute \"orientation\"", "only orthogonal"},
        XmlErrorCase{"Hexagonal", "orthogonal", "hexagonal", "<map> attribute \"orientation\"", "\"hexagonal\" maps cannot be read"},
        XmlErrorCase{"BadCsv", "1,0,0,1", "1,x,0,1", "<layer name=\"ground\"> <data>", "tile 2 of the CSV data, \"x\""},
        XmlErrorCase{"ShortCsv", "1,0,0,1", "1,0,0", "<layer name=\"ground\"> <data>", "holds 3 tiles, the layer needs 4"},
        XmlErrorCase{"UnknownEncoding", "encoding=\"csv\"", "encoding=\"hex\"", "<layer name=\"ground\"> <data>", "unknown encoding \"hex\""},
        XmlErrorCase{"CompressedCsv", "encoding=\"csv\"", "encoding=\"csv\" compression=\"zlib\"", "<layer name=\"ground\"> <data>",
                     "needs the encoding base64"},
        XmlErrorCase{"DamagedZlib", "<data encoding=\"csv\">1,0,0,1", "<data encoding=\"base64\" compression=\"zlib\">AAECAwQFBgcICQ==",
                     "<layer name=\"ground\"> <data>", "zlib data: the compressed data is damaged"},
        XmlErrorCase{"UnknownCompression", "<data encoding=\"csv\">1,0,0,1", "<data encoding=\"base64\" compression=\"lz4\">AAAA",
                     "<layer name=\"ground\"> <data> attribute \"compression\"", "unknown compression \"lz4\""},
        XmlErrorCase{"GidOfNoTileset", "1,0,0,1", "1,0,0,9", "<layer name=\"ground\"> <data> tile 4", "tile id 9"},
        XmlErrorCase{"BadFlag", "name=\"ground\"", "name=\"ground\" visible=\"maybe\"", "<layer name=\"ground\">", "must be 1 or 0"},
        XmlErrorCase{"NoData", "<data encoding=\"csv\">1,0,0,1</data>", "", "<layer name=\"ground\">", "has no <data>"},
        XmlErrorCase{"MissingTilesetFile", "<tileset firstgid=\"1\" name=\"t\"", "<tileset firstgid=\"1\" source=\"gone.tsx\"/><tileset firstgid=\"9\" name=\"t\"",
                     "<tileset firstgid=\"1\"> attribute \"source\"", "gone.tsx"},
        XmlErrorCase{"EmbeddedImageData", "<image source=\"t.png\" width=\"32\" height=\"32\"/>",
                     "<image source=\"t.png\" width=\"32\" height=\"32\"><data encoding=\"base64\">AA==</data></image>",
                     "<tileset name=\"t\"> <image> <data>", "images embedded in the file cannot be read"},
        XmlErrorCase{"PropertyOfWrongKind", "<object id=\"5\" x=\"1\" y=\"2\"/>",
                     "<object id=\"5\" x=\"1\" y=\"2\"><properties><property name=\"n\" type=\"int\" value=\"many\"/></properties></object>",
                     "<objectgroup name=\"marks\"> <object id=\"5\"> <properties> <property name=\"n\">", "\"many\" is not a whole number"},
        XmlErrorCase{"UnknownPropertyType", "<object id=\"5\" x=\"1\" y=\"2\"/>",
                     "<object id=\"5\" x=\"1\" y=\"2\"><properties><property name=\"n\" type=\"vector\" value=\"1\"/></properties></object>",
                     "<objectgroup name=\"marks\"> <object id=\"5\"> <property name=\"n\"> attribute \"type\"", "vector"},
        XmlErrorCase{"MissingTemplate", "<object id=\"5\"", "<object id=\"5\" template=\"gone.tx\"",
                     "<objectgroup name=\"marks\"> <object id=\"5\"> attribute \"template\"", "gone.tx"},
        XmlErrorCase{"TemplateTileOfAnotherTileset", "<object id=\"5\"", "<object id=\"5\" template=\"iso.tx\"",
                     "<objectgroup name=\"marks\"> <object id=\"5\"> attribute \"template\"", "which the map does not use"}),
    [](const testing::TestParamInfo<XmlErrorCase>& info) { return std::string(info.param.name); });

// The editor itself opens what we save: exported again by it, the map has the same layers and
// objects. Skipped where the editor is not installed.
TEST(TiledEditorTest, MapsWeSaveOpenInTheEditor) {
    // The shell looks the program up on the PATH and returns a non-zero status when it is not
    // there. GTEST_SKIP then leaves the test before any file is made.
    if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "the map editor (tiled) is not installed";
    TempFolder temp;
    CopyFixtures(temp);
    const TiledMap original = TiledMap::Load(temp / "objects.tmx");
    for (const char* saved : {"saved.tmx", "saved.tmj"}) {
        original.Save(temp / saved);
        // The full saved name is kept in the export's name, giving "exported-saved.tmx.tmj" and
        // "exported-saved.tmj.tmj", so the second pass does not overwrite the first. It lies in
        // the same folder so that relative references still resolve.
        const std::filesystem::path exported = temp / (std::string("exported-") + saved + ".tmj");
        // The offscreen platform lets the Qt program run on a machine without a display. The paths
        // are quoted because the shell would split them at spaces.
        const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + (temp / saved).string() + "' '" +
                                    exported.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const TiledMap again = TiledMap::Load(exported);
        // The editor writes its own version and drops class names it has no project for; layers,
        // tiles and objects must come through as they were.
        ASSERT_EQ(again.layers.size(), original.layers.size()) << saved;
        EXPECT_EQ(again.FindLayer("world/ground")->data, original.FindLayer("world/ground")->data) << saved;
        EXPECT_EQ(again.FindLayer("world")->offsetY, -16) << saved;
        EXPECT_EQ(again.tilesets.size(), 2u);
        const TiledLayer* before = original.FindLayer("things");
        const TiledLayer* after = again.FindLayer("things");
        ASSERT_NE(after, nullptr);
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(after->objects.size(), before->objects.size()) << saved;
        for (std::size_t i = 0; i < before->objects.size(); ++i) {
            const TiledMapObject& a = after->objects[i];
            const TiledMapObject& b = before->objects[i];
            EXPECT_EQ(a.id, b.id);
            EXPECT_EQ(a.name, b.name) << saved << " object " << b.id;
            EXPECT_EQ(a.type, b.type) << saved << " object " << b.id;
            EXPECT_EQ(a.gid, b.gid) << saved << " object " << b.id;
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.width, b.width) << saved << " object " << b.id;
            EXPECT_EQ(a.polyline, b.polyline);
            ASSERT_EQ(a.properties.items.size(), b.properties.items.size()) << saved << " object " << b.id;
            // Properties are looked up by name, so their order may differ. Together with the equal
            // counts this shows that none was lost or added.
            for (const TiledProperty& p : b.properties.items) {
                const TiledProperty* q = a.properties.Find(p.name);
                ASSERT_NE(q, nullptr) << p.name;
                EXPECT_EQ(q->type, p.type) << p.name;
                // A file property is checked by name and type only; its path is left out of the
                // comparison.
                if (p.type != TiledPropertyType::File) {
                    EXPECT_EQ(q->value, p.value) << p.name;
                }
            }
        }
        // Indexes 5 and 7 are the same text object and template instance as in the reading test,
        // so these checks depend on the order of the objects in objects.tmx.
        EXPECT_EQ(after->objects[5].extra["text"]["text"], "Keep out");
        EXPECT_EQ(after->objects[7].extra["template"], "chest.tx");
    }
}
}  // namespace
