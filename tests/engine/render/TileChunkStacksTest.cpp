/*
 * Checks that tile maps drawn directly one after another merge into one picture per chunk, first
 * through whole frames and then on TileChunkStacks alone. The frame tests add maps to a scene,
 * call Draw, probe pixels at world positions and read how many chunk pictures the last frame drew.
 * The direct tests pass layers from bottom to top and watch how many stacks were composited and
 * how many are held. These counts carry over from call to call, so the steps within a test depend
 * on their order.
 */
#include "engine/render/TileChunkStacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "tests/engine/render/DrawingFixture.h"

namespace {

std::shared_ptr<Tile> SolidTile(Rgb c) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = MakeSprite(SolidTexture(c));
    return tile;
}

// Tile maps of one level: the ground fills the view (cells -2..1, four chunks around the origin),
// maps above it hold a few tiles each.
class TileStackDrawingTest : public DrawingFixture {
protected:
    TileStackDrawingTest() {
        ground = AddMap("ground", 0);
        for (int x = -2; x < 2; ++x)
            for (int y = -2; y < 2; ++y) ground->SetTile({x, y, 0}, SolidTile(PureBlue));
    }
    // The order places the map in the drawing sequence. The position moves its whole grid: at x
    // 0.5, cell 0 covers 0.5 to 1.5.
    Tilemap* AddMap(const char* name, int order, Vector3 position = {}) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* map = object->AddComponent<Tilemap>();
        object->AddComponent<TilemapRenderer>()->SetSortingOrder(order);
        return map;
    }
    Tilemap* ground = nullptr;
};

TEST_F(TileStackDrawingTest, MapsDrawnOneAfterAnotherStackIntoOnePicturePerChunk) {
    Tilemap* walls = AddMap("walls", 1);
    walls->SetTile({0, 0, 0}, SolidTile(PureRed));
    Tilemap* veil = AddMap("veil", 2);
    veil->SetTile({-1, 0, 0}, SolidTile({255, 255, 255}));
    veil->GetComponent<TilemapRenderer>()->SetColor({1, 1, 1, 0.5f});

    Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {1.5f, 0.5f}), PureBlue);
    // White at half alpha over blue gives red 0.5 * 255 + 0.5 * 0 = 127.5 and leaves blue at 255;
    // the margin of 2 allows for rounding.
    const Rgb mixed = WorldPixel(picture, {-0.5f, 0.5f});
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 255, 2);
    // Three maps, four chunk cells in view: one picture each.
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 4);

    // A changed tile and a hidden map show in the next frame.
    walls->SetTile({0, 0, 0}, SolidTile(PureGreen));
    picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.5f}), PureGreen);
    veil->gameObject().SetActive(false);
    picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {-0.5f, 0.5f}), PureBlue);
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.5f}), PureGreen);
}

TEST_F(TileStackDrawingTest, ASpriteBetweenMapsSplitsTheStack) {
    Tilemap* walls = AddMap("walls", 2);
    walls->SetTile({0, 0, 0}, SolidTile(PureRed));
    // Two cells wide across the wall's cell and the free one left of it, between the two maps.
    SpriteRenderer* sprite = AddSolid(PureGreen, {0, 0.5f}, 1);
    sprite->SetDrawSize({2, 1});
    const Texture picture = Draw();
    // Merging walls with ground would put both maps on one side of the sprite: green would cover
    // the red, or blue would hide the green.
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {-0.5f, 0.5f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {1.5f, 0.5f}), PureBlue);
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 5);  // four of ground, one of walls
}

TEST_F(TileStackDrawingTest, MapsOnAnotherGridDrawOnTheirOwn) {
    // Half a cell off the ground's grid, the red tile covers x 0.5 to 1.5, so its chunks do not
    // line up with the ground's. The probes sit on both sides of each edge.
    Tilemap* shifted = AddMap("shifted", 1, {0.5f, 0, 0});
    shifted->SetTile({0, 0, 0}, SolidTile(PureRed));
    const Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.25f, 0.5f}), PureBlue);
    EXPECT_EQ(WorldPixel(picture, {0.75f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {1.25f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {1.75f, 0.5f}), PureBlue);
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 5);
}

std::shared_ptr<Texture> Picture(std::uint32_t pixel, std::uint32_t corner) {
    std::vector<std::uint32_t> pixels(4, pixel);
    // Index 0 is pixel (0, 0). The other three share one colour, so this pixel alone decides
    // whether a stack has a clear spot.
    pixels[0] = corner;
    return std::make_shared<Texture>("chunk", 2, 2, std::move(pixels));
}

// Only a stack without a single see-through pixel may be drawn without blending.
struct OpaqueCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, float>> layers;  // each layer's corner pixel and colour alpha; the rest opaque
    bool opaque;
};

class TileChunkStacksOpaqueTest : public testing::TestWithParam<OpaqueCase> {};

TEST_P(TileChunkStacksOpaqueTest, ReportsOpaqueOnlyWithoutAClearPixel) {
    // Layers hold bare pointers, so this vector has to keep the textures alive while the stack is
    // used.
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<TileChunkStacks::Layer> layers;
    for (const auto& [corner, alpha] : GetParam().layers) {
        textures.push_back(Picture(PackRgba(10, 20, 30), corner));
        layers.push_back({textures.back().get(), {1, 1, 1, alpha}});
    }
    TileChunkStacks stacks;
    const TileChunkStacks::Picture picture = stacks.Stack(1, {0, 0}, layers);
    EXPECT_EQ(picture.opaque, GetParam().opaque);
    if (layers.size() == 1) {
        EXPECT_EQ(picture.texture, layers[0].texture);  // one layer draws its own picture
    } else {
        // The layer colours are already blended into the pixels, so the picture is drawn in white;
        // another colour would tint it a second time.
        EXPECT_EQ(picture.color, Color::White());
        EXPECT_EQ(stacks.Composited(), 1u);
    }
}

const std::uint32_t Solid = PackRgba(200, 0, 0), Clear = PackRgba(0, 0, 0, 0), Half = PackRgba(0, 200, 0, 128);

// Coverage adds up from the bottom. Half over a hole ends at alpha 128 and is not opaque; half
// over solid ends at 128/255 + 127/255 = 1 and is. A veil on top cannot open a solid pixel, but a
// single solid layer at alpha 0.5 stays see-through.
INSTANTIATE_TEST_SUITE_P(Stacks, TileChunkStacksOpaqueTest,
                         testing::Values(OpaqueCase{"OneSolid", {{Solid, 1}}, true}, OpaqueCase{"OneWithAHole", {{Clear, 1}}, false},
                                         OpaqueCase{"OneSolidSeenThrough", {{Solid, 0.5f}}, false},
                                         OpaqueCase{"HoleFilledAbove", {{Clear, 1}, {Solid, 1}}, true},
                                         OpaqueCase{"HalfOverHole", {{Clear, 1}, {Half, 1}}, false},
                                         OpaqueCase{"HalfOverSolid", {{Solid, 1}, {Half, 1}}, true},
                                         OpaqueCase{"SolidUnderAVeil", {{Solid, 1}, {Solid, 0.5f}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TileChunkStacksTest, CompositesAgainOnlyAfterAChangeAndDropsIdleStacks) {
    auto bottom = Picture(PackRgba(0, 0, 255), PackRgba(0, 0, 255));
    // Clear except for an opaque red corner, so the stack shows red at (0, 0) and the blue of the
    // bottom elsewhere.
    auto top = Picture(PackRgba(255, 0, 0, 0), PackRgba(255, 0, 0));
    const std::vector<TileChunkStacks::Layer> layers{{bottom.get(), Color::White()}, {top.get(), Color::White()}};
    TileChunkStacks stacks;
    const Texture* made = stacks.Stack(7, {1, 2}, layers).texture;
    EXPECT_EQ(made->Pixel(0, 0), PackRgba(255, 0, 0));
    EXPECT_EQ(made->Pixel(1, 0), PackRgba(0, 0, 255));
    stacks.Stack(7, {1, 2}, layers);
    EXPECT_EQ(stacks.Composited(), 1u);

    // The layer still points to the same texture object, so comparing pointers would miss this
    // change and return the old picture.
    top->SetPixels(2, 2, std::vector<std::uint32_t>(4, PackRgba(0, 255, 0)));
    EXPECT_EQ(stacks.Stack(7, {1, 2}, layers).texture->Pixel(1, 1), PackRgba(0, 255, 0));
    EXPECT_EQ(stacks.Composited(), 2u);
    // Another cell or another run is another stack.
    stacks.Stack(7, {2, 2}, layers);
    stacks.Stack(8, {1, 2}, layers);
    EXPECT_EQ(stacks.Count(), 3u);

    // Only run 7 at cell (1, 2) is asked for in these frames. The other two stacks go idle and
    // must be gone by the end, while this one is kept without being composited again: the total
    // stays at 2 + 2 = 4.
    for (int frame = 0; frame < 300; ++frame) {
        stacks.Stack(7, {1, 2}, layers);
        stacks.EndFrame();
    }
    EXPECT_EQ(stacks.Count(), 1u);
    EXPECT_EQ(stacks.Composited(), 4u);
}

TEST(TileChunkStacksTest, RefusesAnEmptyStackAndLayersOfOtherSizes) {
    auto small = Picture(PackRgba(0, 0, 255), PackRgba(0, 0, 255));
    auto large = std::make_shared<Texture>("large", 4, 4, std::vector<std::uint32_t>(16, PackRgba(255, 0, 0)));
    TileChunkStacks stacks;
    EXPECT_THROW(stacks.Stack(1, {0, 0}, {}), std::invalid_argument);
    // Layers are blended pixel on pixel, which has no meaning between a 2x2 and a 4x4 picture.
    const std::vector<TileChunkStacks::Layer> mixed{{small.get(), Color::White()}, {large.get(), Color::White()}};
    EXPECT_THROW(stacks.Stack(1, {0, 0}, mixed), std::invalid_argument);
}

}  // namespace
