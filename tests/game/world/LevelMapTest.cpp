// Levels from maps drawn for another game: no "Ground" layer and no hero spawner.

#include "game/world/LevelMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/Tilemap.h"
#include "game/GameComponents.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {
class LevelMapTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameComponents();
        Texture("tiles", 32, 16, std::vector<std::uint32_t>(32 * 16, 0xFF00FF00u)).SavePng(temp / "tiles.png");
    }
    // A 6 × 4 map whose layers (groups, then `layers`) hold tile 1 in the given cells.
    void WriteMap(const std::string& layers) {
        Files::WriteAtomic(temp / "foreign.tmx", R"(<map version="1.8" orientation="orthogonal" width="6" height="4" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="tiles" tilewidth="16" tileheight="16" tilecount="2" columns="2"><image source="tiles.png" width="32" height="16"/></tileset>
)" + layers + "</map>\n");
    }
    TempFolder temp;
};

TEST_F(LevelMapTest, AMapWithoutGroundTakesItsFirstTileLayer) {
    WriteMap(R"(<objectgroup name="notes"/>
 <group name="below"><layer name="Bottom" width="6" height="4"><data encoding="csv">0,0,0,0,0,0,0,1,1,1,0,0,0,1,1,1,0,0,0,0,0,0,0,0</data></layer></group>
 <layer name="Top" width="6" height="4"><data encoding="csv">1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2</data></layer>
)");
    GameObject* level = LevelMap::Build(temp / "foreign.tmx", nullptr);
    ASSERT_NE(level, nullptr);
    // The world border stands around the first tile layer's cells: columns 1-3 of rows 1-2.
    EXPECT_NE(level->transform().Find("below/Bottom"), nullptr);
    EXPECT_EQ(LevelMap::Centre(*level), (Vector2{2.5f, 2.f}));
}

TEST_F(LevelMapTest, AMapWithoutTileLayersIsRefused) {
    WriteMap(R"(<objectgroup name="notes"/>)");
    try {
        LevelMap::Build(temp / "foreign.tmx", nullptr);
        FAIL() << "no error";
    } catch (const LevelMapError& e) {
        EXPECT_EQ(std::string(e.what()), "foreign.tmx: the map has no tile layer");
    }
}
}  // namespace
