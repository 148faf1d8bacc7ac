#include "engine/render/TiledMapLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TiledMapError.h"
#include "engine/render/TiledObject.h"
#include "engine/render/TilemapRenderer.h"
#include "tests/support/TempFolder.h"

inline void PrintTo(const TiledMap& map, std::ostream* os) { *os << map.Serialize(); }

namespace {
const std::filesystem::path Fixtures = std::filesystem::path(HEROBASE_TESTS_DIR) / "engine" / "render" / "fixtures" / "tiled";

// Each pixel tells where it came from: red and green are its x and y within the tile, blue the tile.
std::uint32_t TerrainPixel(int x, int y) {
    const std::uint32_t tile = static_cast<std::uint32_t>((y / 16) * 2 + x / 16);
    return 0xFF000000u | ((tile * 60 + 10) << 16) | (static_cast<std::uint32_t>(y % 16 * 16) << 8) | static_cast<std::uint32_t>(x % 16 * 16);
}

void WriteImage(const std::filesystem::path& file, int w, int h, bool terrain) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0xFF336699u);
    if (terrain)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = TerrainPixel(x, y);
    std::filesystem::create_directories(file.parent_path());
    Texture(file.stem().string(), w, h, std::move(pixels)).SavePng(file);
}

// The maps copied into a fresh folder with the terrain image beside them, and the prop images
// only in the generated art folder (where our tile art is made).
class TiledMapLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        for (const char* file : {"village.tmj", "props.tsj", "endless.tmj"}) std::filesystem::copy_file(Fixtures / file, temp / file);
        WriteImage(temp / "terrain.png", 32, 32, true);
        Resources::OverrideGeneratedFolder(temp / "generated");
        WriteImage(Resources::ArtFolder() / "tree.png", 16, 32, false);
        WriteImage(Resources::ArtFolder() / "rock.png", 16, 16, false);
    }
    void TearDown() override {
        Resources::OverrideGeneratedFolder({});
        Texture::ClearCache();
    }

    static const Tile* At(Transform& root, const char* path, Vector3Int cell) {
        Transform* t = root.Find(path);
        if (!t) return nullptr;
        const Tilemap* map = t->gameObject().GetComponent<Tilemap>();
        return map ? map->GetTile(cell) : nullptr;
    }

    TempFolder temp;
    Scene scene;
};

TEST_F(TiledMapLoaderTest, TileLayersBecomeTilemapsWithRowsRunningUp) {
    TiledMapLoader loader(TiledMap::Load(temp / "village.tmj"));
    Transform& root = loader.Instantiate(nullptr, "village")->transform();
    EXPECT_EQ(root.gameObject().Name(), "village");

    // The map's top row (gids 1 2 1 2) is cell row 2, its bottom row (1 1 2h 3vd) is row 0.
    struct Case {
        Vector3Int cell;
        const char* name;
    };
    const Case cases[] = {{{0, 2, 0}, "grass"},     {{1, 2, 0}, "terrain/1"}, {{0, 1, 0}, "terrain/2"},
                          {{3, 1, 0}, "terrain/3"}, {{0, 0, 0}, "grass"},     {{2, 0, 0}, "terrain/1"},
                          {{3, 0, 0}, "terrain/2"}};
    for (const Case& c : cases) {
        const Tile* tile = At(root, "ground", c.cell);
        ASSERT_NE(tile, nullptr) << c.name;
        EXPECT_EQ(tile->name, c.name);
    }
    const Tilemap& ground = *root.Find("ground")->gameObject().GetComponent<Tilemap>();
    EXPECT_EQ(ground.TileCount(), 12u);
    EXPECT_EQ(ground.CellBounds(), (BoundsInt{{0, 0, 0}, {4, 3, 1}}));
    EXPECT_EQ(ground.GetTile({0, 2, 0}), ground.GetTile({2, 2, 0})) << "one shared tile per tileset tile";

    // Sprites are the tile's region of the image, one world unit wide.
    const Sprite& water = *ground.GetTile({3, 1, 0})->sprite;
    EXPECT_EQ(water.rect, (RectInt{16, 16, 16, 16}));
    EXPECT_EQ(water.pixelsPerUnit, 16.f);
    EXPECT_EQ(water.texture->Pixel(water.rect.x, water.rect.y), TerrainPixel(16, 16));

    // A flipped tile has its own tile of the same name, with the picture turned.
    const Tile* mirrored = ground.GetTile({2, 0, 0});
    EXPECT_NE(mirrored, ground.GetTile({1, 2, 0}));
    const Sprite& m = *mirrored->sprite;
    EXPECT_EQ(m.texture->Pixel(m.rect.x, m.rect.y), TerrainPixel(31, 0)) << "horizontal flip";
    EXPECT_EQ(m.texture->Pixel(m.rect.x + 15, m.rect.y + 3), TerrainPixel(16, 3));
    const Sprite& turned = *ground.GetTile({3, 0, 0})->sprite;  // tile 2 flipped diagonally, then vertically
    EXPECT_EQ(turned.texture->Pixel(turned.rect.x, turned.rect.y), TerrainPixel(15, 16));
    EXPECT_EQ(turned.texture->Pixel(turned.rect.x, turned.rect.y + 15), TerrainPixel(0, 16));
    EXPECT_EQ(turned.texture->Pixel(turned.rect.x + 5, turned.rect.y + 15), TerrainPixel(0, 21));
}

TEST_F(TiledMapLoaderTest, LayersShareATilemapByDepthAndKeepTheirOrder) {
    TiledMapLoader loader(TiledMap::Load(temp / "village.tmj"));
    Transform& root = loader.Instantiate(nullptr)->transform();

    // Both border layers are depths of one tile map directly under the root.
    Transform* border = root.Find("border");
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->Parent(), &root);
    const Tilemap& tiles = *border->gameObject().GetComponent<Tilemap>();
    ASSERT_NE(tiles.GetTile({0, 2, 1}), nullptr);
    EXPECT_EQ(tiles.GetTile({0, 2, 1})->name, "terrain/3");
    ASSERT_NE(tiles.GetTile({0, 2, 3}), nullptr);
    EXPECT_EQ(tiles.GetTile({0, 2, 3})->name, "terrain/2");
    EXPECT_EQ(tiles.GetTile({0, 2, 0}), nullptr);
    EXPECT_EQ(tiles.TileCount(), 2u);
    EXPECT_EQ(root.Find("decor/border-left"), nullptr);

    // A layer in a group sits in the group's object, moved by its offset, with its opacity.
    Transform* props = root.Find("decor/props");
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->LocalPosition(), (Vector3{0.5f, 1.f, 0}));
    EXPECT_EQ(At(root, "decor/props", {1, 1, 0})->name, "props/0");
    EXPECT_EQ(At(root, "decor/props", {3, 0, 0})->name, "rock");
    EXPECT_EQ(At(root, "decor/props", {1, 1, 0})->sprite->Size(), (Vector2{1, 2})) << "a tall tile keeps its size";

    auto order = [&](const char* path) { return root.Find(path)->gameObject().GetComponent<TilemapRenderer>()->SortingOrder(); };
    EXPECT_EQ(order("ground"), 0);
    EXPECT_EQ(order("decor/props"), 1);
    EXPECT_EQ(order("border"), 2);
    EXPECT_FLOAT_EQ(props->gameObject().GetComponent<TilemapRenderer>()->GetColor().a, 0.5f);
}

TEST_F(TiledMapLoaderTest, ObjectsCarryTheirRecordAtWorldPositions) {
    TiledMapLoader loader(TiledMap::Load(temp / "village.tmj"));
    Transform& root = loader.Instantiate(nullptr)->transform();

    Transform* area = root.Find("spawns/slime spawn");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Position(), (Vector3{1.f, 2.5f, 0}));  // (16, 8) px on a map 3 tiles high
    const TiledObject* record = area->gameObject().GetComponent<TiledObject>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Type(), "SpawnArea");
    EXPECT_EQ(record->LayerName(), "spawns");
    EXPECT_EQ(record->Properties().GetInt("count"), 3);
    EXPECT_EQ(record->Size(), (Vector2{2, 1}));

    EXPECT_EQ(root.Find("spawns/home")->Position(), (Vector3{0.5f, 0.5f, 0}));
    Transform* fence = root.Find("spawns/object 3");
    ASSERT_NE(fence, nullptr) << "an object without a name is named by its id";
    EXPECT_FALSE(fence->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(root.Find("spawns/pond")->LocalAngle(), -45.f) << "clockwise in the editor";
}

// An XML map: its tileset has a margin, spacing and a see-through colour, its tile objects draw.
TEST_F(TiledMapLoaderTest, XmlMapsCutSpacedTilesKeyTheirColourAndDrawTileObjects) {
    for (const char* file : {"objects.tmx", "terrain.tsx", "chest.tx"}) std::filesystem::copy_file(Fixtures / file, temp / file);
    // Margin 2, spacing 1: tile i sits at (2 + 17 column, 2 + 17 row) with colour 0xFF0000(10 + i);
    // the gaps are grey, and each tile's first pixel is the key colour (magenta).
    constexpr std::uint32_t Magenta = 0xFFFF00FFu, Gap = 0xFF808080u;
    std::vector<std::uint32_t> pixels(37 * 37, Gap);
    for (int tile = 0; tile < 4; ++tile)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels[static_cast<std::size_t>(2 + 17 * (tile / 2) + y) * 37 + 2 + 17 * (tile % 2) + x] =
                    x == 0 && y == 0 ? Magenta : 0xFF000000u | static_cast<std::uint32_t>(10 + tile);
    Texture("terrain-spaced", 37, 37, std::move(pixels)).SavePng(temp / "terrain-spaced.png");

    TiledMapLoader loader(TiledMap::Load(temp / "objects.tmx"));
    for (std::uint32_t gid = 1; gid <= 4; ++gid) {
        const auto tile = loader.TileForGid(gid);
        ASSERT_NE(tile, nullptr);
        const Sprite& sprite = *tile->sprite;
        EXPECT_EQ(sprite.rect, (RectInt{2 + 17 * static_cast<int>((gid - 1) % 2), 2 + 17 * static_cast<int>((gid - 1) / 2), 16, 16}));
        EXPECT_EQ(sprite.texture->Pixel(sprite.rect.x + 5, sprite.rect.y + 5), 0xFF000000u | (9 + gid));
        EXPECT_EQ(sprite.texture->Pixel(sprite.rect.x, sprite.rect.y), 0u) << "the key colour is see-through";
    }
    EXPECT_EQ(loader.TileForGid(2)->name, "brick") << "named by its property";

    Transform& root = loader.Instantiate(nullptr)->transform();
    EXPECT_EQ(At(root, "world/ground", {0, 2, 0})->name, "terrain/0");
    // The chest comes from its template: tile 4 of the map, standing on its bottom-left corner,
    // above the one tile layer below its layer.
    Transform* chest = root.Find("things/chest");
    ASSERT_NE(chest, nullptr);
    const SpriteRenderer* picture = chest->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSprite()->rect, loader.TileForGid(4)->sprite->rect);
    EXPECT_EQ(picture->GetSprite()->pivot, (Vector2{0, 0}));
    EXPECT_EQ(picture->DrawSize(), (Vector2{1, 1}));
    EXPECT_EQ(picture->SortingOrder(), 0);
    EXPECT_EQ(chest->Position(), (Vector3{2, 0, 0}));  // (32, 48) px on a map 3 tiles high
    EXPECT_EQ(root.Find("things/big chest")->gameObject().GetComponent<TiledObject>()->Properties().GetInt("gold"), 50);
    // A flipped tile object draws the flipped picture: the rock, 16 px wide and high, upside down.
    const SpriteRenderer* rock = root.Find("things/rock")->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->GetSprite()->texture.get(), loader.TileForGid(TiledGid::FlippedVertically | 6)->sprite->texture.get());
    EXPECT_EQ(root.Find("spawn"), nullptr);
    EXPECT_EQ(root.Find("things/spawn")->gameObject().GetComponent<SpriteRenderer>(), nullptr) << "only tile objects draw";
}

TEST_F(TiledMapLoaderTest, InfiniteMapsFlipRowsAboutTheMapHeight) {
    TiledMapLoader loader(TiledMap::Load(temp / "endless.tmj"));
    Transform& root = loader.Instantiate(nullptr)->transform();
    // Height 10: map row r is cell 9 - r, also for chunks above the map's top edge.
    // This map's tileset names no tiles: they go by the tileset's name and their id.
    EXPECT_EQ(At(root, "land", {-4, 13, 0})->name, "terrain/0");
    EXPECT_EQ(At(root, "land", {-1, 10, 0})->name, "terrain/1");
    EXPECT_EQ(At(root, "land", {1, 8, 0})->name, "terrain/0");
    EXPECT_EQ(At(root, "water", {3, 6, 0})->name, "terrain/3");
    EXPECT_EQ(loader.GidForTile(At(root, "water", {3, 6, 0})), TiledGid::FlippedHorizontally | 4u);
    EXPECT_EQ(root.Find("land")->gameObject().GetComponent<Tilemap>()->TileCount(), 6u);
}

TEST_F(TiledMapLoaderTest, PaintedTilemapsWriteBackIntoTheMap) {
    const TiledMap original = TiledMap::Load(temp / "village.tmj");
    TiledMapLoader loader(original);
    Transform& root = loader.Instantiate(nullptr)->transform();

    // Unchanged tile maps give the map back, flipped tiles and shared depths included.
    EXPECT_EQ(loader.FromTilemaps(loader.LayerSources(root)), original);

    Tilemap& ground = *root.Find("ground")->gameObject().GetComponent<Tilemap>();
    ground.SetTile({1, 1, 0}, loader.TileByName("rock"));
    ground.ClearTile({0, 0, 0});
    // A tile made elsewhere is matched by name.
    auto lookalike = std::make_shared<Tile>(*loader.TileByName("terrain/3"));
    ground.SetTile({1, 0, 0}, lookalike);
    Tilemap& border = *root.Find("border")->gameObject().GetComponent<Tilemap>();
    border.SetTile({3, 0, 3}, loader.TileByName("grass"));

    TiledMap expected = original;
    std::vector<std::uint32_t>& data = expected.FindLayer("ground")->data;
    data[1 * 4 + 1] = 6;  // map row 1 is cell row 1
    data[2 * 4 + 0] = 0;
    data[2 * 4 + 1] = 4;
    expected.FindLayer("decor/border-top")->data[2 * 4 + 3] = 1;
    TiledMap written = loader.FromTilemaps(loader.LayerSources(root));
    EXPECT_EQ(written, expected);

    written.Save(temp / "painted.tmj");
    EXPECT_EQ(TiledMap::Load(temp / "painted.tmj"), expected);
}

TEST_F(TiledMapLoaderTest, WritingBackRefusesTilesItCannotStore) {
    TiledMapLoader loader(TiledMap::Load(temp / "village.tmj"));
    Transform& root = loader.Instantiate(nullptr)->transform();
    Tilemap& ground = *root.Find("ground")->gameObject().GetComponent<Tilemap>();

    ground.SetTile({4, 0, 0}, loader.TileByName("grass"));
    EXPECT_THROW(loader.FromTilemaps(loader.LayerSources(root)), TiledMapError) << "outside a finite map";
    ground.ClearTile({4, 0, 0});

    auto stranger = std::make_shared<Tile>();
    stranger->name = "lava";
    ground.SetTile({0, 0, 0}, stranger);
    try {
        loader.FromTilemaps(loader.LayerSources(root));
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.Field(), "ground");
        EXPECT_NE(std::string(e.what()).find("lava"), std::string::npos);
    }
}

TEST_F(TiledMapLoaderTest, InfiniteMapsWriteBackInChunks) {
    const TiledMap original = TiledMap::Load(temp / "endless.tmj");
    TiledMapLoader loader(original);
    Transform& root = loader.Instantiate(nullptr)->transform();
    Tilemap& land = *root.Find("land")->gameObject().GetComponent<Tilemap>();
    land.SetTile({-7, 20, 0}, loader.TileByName("terrain/2"));  // far from every chunk, map row -11

    const TiledMap written = loader.FromTilemaps(loader.LayerSources(root));
    const TiledLayer& layer = *written.FindLayer("land");
    EXPECT_EQ(layer.GidAt(-7, -11), 3u);
    for (int y = -8; y < 8; ++y)
        for (int x = -8; x < 8; ++x) EXPECT_EQ(layer.GidAt(x, y), original.layers[0].GidAt(x, y)) << x << "," << y;
    for (const TiledChunk& chunk : layer.chunks) {
        EXPECT_EQ(chunk.width, 4) << "the map's chunk size";
        EXPECT_EQ(chunk.x % 4, 0);
    }
    EXPECT_EQ(layer.startY, -12);
    EXPECT_EQ(*written.FindLayer("water"), original.layers[1]);
}

TEST_F(TiledMapLoaderTest, MissingOrSmallImagesNameTheTilesetFile) {
    std::filesystem::remove(Resources::ArtFolder() / "rock.png");
    try {
        TiledMapLoader loader(TiledMap::Load(temp / "village.tmj"));
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.File(), (temp / "props.tsj").string());
        EXPECT_EQ(e.Field(), "tiles[1].image");
        EXPECT_NE(std::string(e.what()).find("rock.png"), std::string::npos);
    }

    WriteImage(temp / "terrain.png", 32, 16, true);
    Texture::ClearCache();
    try {
        TiledMapLoader loader(TiledMap::Load(temp / "endless.tmj"));
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.File(), (temp / "endless.tmj").string());
        EXPECT_EQ(e.Field(), "tilesets[0].tilecount");
    }
}

TEST_F(TiledMapLoaderTest, DepthPropertyOfTheWrongTypeIsAnError) {
    TiledMap map = TiledMap::Load(temp / "endless.tmj");
    map.layers[1].properties.Set({"z", TiledPropertyType::Float, "", 2.0});
    TiledMapLoader loader(map);
    try {
        loader.Instantiate(nullptr);
        FAIL() << "no error";
    } catch (const TiledMapError& e) {
        EXPECT_EQ(e.Field(), "layers[1].properties.z");
    }
}
}  // namespace
