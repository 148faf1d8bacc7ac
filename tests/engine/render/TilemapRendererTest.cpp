/*
 * Draws a tilemap through the fixture's camera and judges the result by the colour at chosen world
 * points and by how many chunks were composed or drawn. The map and its renderer sit on one
 * object: tests change tiles on the map, and the renderer has to pick the change up by the next
 * Draw. Pixels and draw statistics describe the latest Draw only, so each change needs a new one
 * before it can be checked.
 */
#include "engine/render/TilemapRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Tilemap.h"
#include "tests/engine/render/DrawingFixture.h"

namespace {

// The sprite measures pixels / ppu world units a side, with its pivot in the middle: 16 / 16 gives
// one full cell, 4 / 16 a quarter of one, 32 / 16 two cells.
std::shared_ptr<Tile> SolidTile(Rgb c, int pixels = 16, float ppu = 16) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = MakeSprite(SolidTexture(c, pixels, pixels), {0.5f, 0.5f}, ppu);
    return tile;
}

class TilemapRendererTest : public DrawingFixture {
protected:
    TilemapRendererTest() {
        GameObject* object = GameObject::Create("ground");
        map = object->AddComponent<Tilemap>();
        tiles = object->AddComponent<TilemapRenderer>();
    }
    // Fills the cells seen by the camera (-2..1 in x and y) with `tile`.
    void FillView(const std::shared_ptr<Tile>& tile, int z = 0) {
        // Both ranges cross zero, so the 16 cells fall into four chunks, which the rebuild counts
        // rely on.
        for (int x = -2; x < 2; ++x)
            for (int y = -2; y < 2; ++y) map->SetTile({x, y, z}, tile);
    }

    Tilemap* map = nullptr;
    TilemapRenderer* tiles = nullptr;
    std::shared_ptr<Tile> blue = SolidTile(PureBlue);
    std::shared_ptr<Tile> red = SolidTile(PureRed);
};

TEST_F(TilemapRendererTest, DrawsEachTileInItsCell) {
    map->SetTile({0, 0, 0}, blue);
    map->SetTile({-1, -1, 0}, red);
    const Texture picture = Draw();
    // Cell (0, 0) covers 0..1 on both axes. Points close to two opposite corners show that the
    // tile fills it, not just its middle.
    EXPECT_EQ(WorldPixel(picture, {0.05f, 0.05f}), PureBlue);
    EXPECT_EQ(WorldPixel(picture, {0.95f, 0.95f}), PureBlue);
    EXPECT_EQ(WorldPixel(picture, {-0.5f, -0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {-0.5f, 0.5f}), Background);
    EXPECT_EQ(WorldPixel(picture, {1.5f, 0.5f}), Background);
    // Cells (0, 0) and (-1, -1) lie in different chunks.
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 2);
}

TEST_F(TilemapRendererTest, RebuildsOnlyTheChunkThatChanged) {
    FillView(blue);
    Draw();
    // The counter keeps growing over the renderer's life, so later checks compare against this
    // baseline.
    const auto built = tiles->ChunksBuilt();
    EXPECT_EQ(built, 4u);  // the view meets four chunks around the origin
    // Nothing changed since the last frame, so this draw must reuse the four chunks and leave the
    // counter alone.
    Draw();
    EXPECT_EQ(tiles->ChunksBuilt(), built);

    map->SetTile({1, 1, 0}, red);
    Texture picture = Draw();
    EXPECT_EQ(tiles->ChunksBuilt(), built + 1);
    EXPECT_EQ(WorldPixel(picture, {1.5f, 1.5f}), PureRed);
    // Cell (0, 1) shares the rebuilt chunk with (1, 1), so its blue shows that the rebuild kept
    // the other tiles.
    EXPECT_EQ(WorldPixel(picture, {0.5f, 1.5f}), PureBlue);

    // Removing a tile counts as a change too and costs one rebuild, in a different chunk from the
    // red tile's.
    map->ClearTile({-2, -2, 0});
    picture = Draw();
    EXPECT_EQ(tiles->ChunksBuilt(), built + 2);
    EXPECT_EQ(WorldPixel(picture, {-1.5f, -1.5f}), Background);

    // A change far out of sight composes nothing until it is seen.
    map->SetTile({100, 100, 0}, red);
    Draw();
    EXPECT_EQ(tiles->ChunksBuilt(), built + 2);
    camera->transform().SetPosition({100.5f, 100.5f, 0});
    picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {100.5f, 100.5f}), PureRed);
    // The chunks around the origin still hold tiles but are out of view, so they are not counted.
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 1);
}

TEST_F(TilemapRendererTest, HigherLayersDrawOverLowerOnes) {
    FillView(blue, 0);
    // The z of a cell is its layer, and 3 goes over 0 although layers 1 and 2 are empty here.
    map->SetTile({0, 0, 3}, red);
    // A half-transparent tile on top mixes with the one below.
    auto veil = std::make_shared<Tile>(*SolidTile({255, 255, 255}));
    veil->color = {1, 1, 1, 0.5f};
    map->SetTile({-1, 0, 1}, veil);
    const Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {1.5f, 0.5f}), PureBlue);
    const Rgb mixed = WorldPixel(picture, {-0.5f, 0.5f});
    // White at half strength over blue gives red 0.5 * 255 + 0.5 * 0 = 127.5 and blue 255; the
    // tolerance of 2 absorbs rounding.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 255, 2);
}

TEST_F(TilemapRendererTest, SmallSpritesFillACellAndLargeOnesKeepTheirSize) {
    map->SetTile({-2, -2, 0}, SolidTile(PureGreen, 4));  // a quarter of a cell, stretched
    // Two by two cells from the bottom-left of cell (15, 0): it reaches into the next chunk.
    map->SetTile({15, 0, 0}, SolidTile(PureRed, 32));
    camera->transform().SetPosition({-1, -1, 0});
    Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {-1.95f, -1.95f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {-1.05f, -1.05f}), PureGreen);
    // Just past the right edge of cell (-2, -2), which ends at x = -1: the stretching stops at the
    // cell.
    EXPECT_EQ(WorldPixel(picture, {-0.95f, -1.5f}), Background);

    camera->transform().SetPosition({16, 1, 0});
    picture = Draw();
    // The sprite spans x 15..17 and y 0..2. The first two points lie inside it on either side of x
    // = 16, the last two just beyond its right and top edges.
    EXPECT_EQ(WorldPixel(picture, {15.5f, 0.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {16.5f, 1.5f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {17.5f, 0.5f}), Background);
    EXPECT_EQ(WorldPixel(picture, {15.5f, 2.5f}), Background);

    // Clearing the big tile rebuilds the neighbouring chunk it reached into.
    map->ClearTile({15, 0, 0});
    picture = Draw();
    // This point belongs to the neighbouring chunk; rebuilding only the chunk of cell (15, 0)
    // would leave stale red here.
    EXPECT_EQ(WorldPixel(picture, {16.5f, 1.5f}), Background);
}

TEST_F(TilemapRendererTest, FollowsTheObjectAndStopsWhenDisabled) {
    map->SetTile({0, 0, 0}, blue);
    // The shift moves cell (0, 0) onto -1..0, so its centre is now at -0.5.
    map->transform().SetPosition({-1, -1, 0});
    EXPECT_EQ(WorldPixel(Draw(), {-0.5f, -0.5f}), PureBlue);

    tiles->SetEnabled(false);
    map->SetTile({0, 0, 0}, red);  // unheard while disabled
    EXPECT_EQ(WorldPixel(Draw(), {-0.5f, -0.5f}), Background);
    EXPECT_EQ(graphics.TilemapCount(), 0u);
    tiles->SetEnabled(true);
    // Red was set while the renderer was not listening, so enabling must compose from the map
    // again; a kept chunk would still show blue.
    EXPECT_EQ(WorldPixel(Draw(), {-0.5f, -0.5f}), PureRed);
}

TEST_F(TilemapRendererTest, ColourTintsTheWholeMap) {
    map->SetTile({0, 0, 0}, SolidTile({255, 255, 255}));
    // The tint multiplies the tile's colour: white (255, 255, 255) times (0, 1, 0) leaves pure
    // green.
    tiles->SetColor({0, 1, 0, 1});
    EXPECT_EQ(WorldPixel(Draw(), {0.5f, 0.5f}), PureGreen);
}

}  // namespace
