/*
 * Checks what Graphics puts into a frame: the drawing order of sprites and tile maps, placement,
 * culling, mirroring, rotation, tinting, overlays and screenshots. Tests on the drawing fixture
 * draw a frame and compare pixels or the counters of the last frame, and many change a renderer
 * between two draws to see that the second picture follows. The tests at the end make their own
 * Graphics: one takes a screenshot with a backend that has no picture, the other destroys the
 * graphics before its renderers.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/render/NullBackend.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "tests/engine/render/DrawingFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class GraphicsTest : public DrawingFixture {};

struct SortCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    bool redFirstCreated;
    // The two squares lie exactly on each other, so this is the colour of whichever is drawn last.
    Rgb expected;
};
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class GraphicsSortTest : public DrawingFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GraphicsSortTest, DrawsLayerThenOrderThenCreation) {
    const SortCase& c = GetParam();
    // Listed from back to front.
    graphics.SetSortingLayers({"Back", "Default", "Front"});
    // The squares are created in the order the case asks for and then sorted out by colour, so
    // layer and order are assigned the same way in both cases and only the creation order differs.
    SpriteRenderer* first = AddSolid(c.redFirstCreated ? PureRed : PureBlue);
    SpriteRenderer* second = AddSolid(c.redFirstCreated ? PureBlue : PureRed);
    SpriteRenderer* red = c.redFirstCreated ? first : second;
    SpriteRenderer* blue = c.redFirstCreated ? second : first;
    red->SetSortingLayerName(c.redLayer);
    red->SetSortingOrder(c.redOrder);
    blue->SetSortingLayerName(c.blueLayer);
    blue->SetSortingOrder(c.blueOrder);
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.1f}), c.expected);
}

// The "equalOrder" pair swaps the creation order to show that the later sprite wins a tie. In
// "layerBeatsOrder" an order of 10 in Default still loses to -5 in Front. The two cases with the
// unlisted layer "Nowhere" pin its rank from both sides: order 1 there beats order 0 in Default
// but stays under order 0 in Front.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsSortTest,
    ::testing::Values(SortCase{"higherOrderOnTop", "Default", 1, "Default", 0, true, PureRed},
                      SortCase{"higherOrderOnTopWhenMadeFirst", "Default", 0, "Default", 1, false, PureBlue},
                      SortCase{"negativeOrderBelow", "Default", -1, "Default", 0, false, PureBlue},
                      SortCase{"equalOrderLaterCreatedOnTop", "Default", 0, "Default", 0, true, PureBlue},
                      SortCase{"equalOrderLaterCreatedOnTopOther", "Default", 0, "Default", 0, false, PureRed},
                      SortCase{"layerBeatsOrder", "Default", 10, "Front", -5, true, PureBlue},
                      SortCase{"backLayerBelow", "Back", 10, "Default", 0, false, PureBlue},
                      SortCase{"unknownLayerSortsAsDefault", "Nowhere", 1, "Default", 0, true, PureRed},
                      SortCase{"unknownLayerBelowFront", "Nowhere", 1, "Front", 0, true, PureBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, OrderChangedAfterCreationTakesEffectNextFrame) {
    SpriteRenderer* red = AddSolid(PureRed, {}, 1);
    AddSolid(PureBlue, {}, 0);
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.1f}), PureRed);
    // Going from 1 to -1 moves red from above blue's 0 to below it. The change must reach the next
    // frame without the renderer being registered again.
    red->SetSortingOrder(-1);
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.1f}), PureBlue);
}

TEST_F(GraphicsTest, PlacesSpritesByPivotAndCamera) {
    // Pivot at the bottom-left: the sprite covers (0..1, 0..1) in the world.
    AddSprite(MakeSprite(SolidTexture(PureGreen), {0, 0}));
    Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.05f, 0.05f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {0.95f, 0.95f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {-0.05f, 0.5f}), Background);
    EXPECT_EQ(WorldPixel(picture, {0.5f, -0.05f}), Background);
    EXPECT_EQ(WorldPixel(picture, {1.05f, 0.5f}), Background);
    // y is up: the row of pixels near the top of the output is above the sprite.
    EXPECT_EQ(RgbAt(picture, 40, 20), PureGreen);
    // Column 40 is world x 0.5. Row 20 is y 0.75 at its upper edge, inside the sprite, and row 40
    // is y -0.5, below it.
    EXPECT_EQ(RgbAt(picture, 40, 40), Background);

    // Moving the camera right moves the picture left.
    camera->transform().SetPosition({1, 0, -10});
    picture = Draw();
    // One unit is 16 pixels, so what was at column 40 is now at 24. The sprite covers columns 16
    // to 31, which leaves column 40 empty.
    EXPECT_EQ(RgbAt(picture, 24, 20), PureGreen);
    EXPECT_EQ(RgbAt(picture, 40, 20), Background);
}

TEST_F(GraphicsTest, CullsSpritesOutsideTheViewAndCountsThem) {
    AddSolid(PureRed, {0, 0});
    AddSolid(PureRed, {2.4f, 0});   // half inside the right edge (view is -2..2)
    AddSolid(PureRed, {10, 0});
    AddSolid(PureRed, {0, -3});
    SpriteRenderer* disabled = AddSolid(PureRed, {0, 0});
    disabled->SetEnabled(false);
    SpriteRenderer* hidden = AddSolid(PureRed, {0, 0});
    hidden->gameObject().SetActive(false);
    // A renderer without a sprite is allowed; it draws nothing and is not counted as culled.
    AddSprite(nullptr);

    Draw();
    // Drawn are the square in the middle and the one that reaches into the view from x 1.9. Culled
    // are those at x 10 and at y -3, whose upper edge is at -2.5. The disabled, inactive and
    // spriteless renderers appear in neither number.
    EXPECT_EQ(graphics.LastStats().spritesDrawn, 2);
    EXPECT_EQ(graphics.LastStats().spritesCulled, 2);

    // Size 20 shows -20 to 20 both ways, which brings all four enabled squares into view.
    camera->SetOrthographicSize(20);
    Draw();
    EXPECT_EQ(graphics.LastStats().spritesDrawn, 4);
    EXPECT_EQ(graphics.LastStats().spritesCulled, 0);
}

TEST_F(GraphicsTest, RemovingRenderersKeepsTheOthersRegistered) {
    // Removal swaps with the last entry; the moved renderer must still be removable.
    SpriteRenderer* a = AddSolid(PureRed, {-1, 0});
    SpriteRenderer* b = AddSolid(PureGreen, {0, 0});
    SpriteRenderer* c = AddSolid(PureBlue, {1, 0});
    // Removing the first of three moves the last one, c, into its place. Disabling c next then
    // works only if c's recorded position was updated by that move.
    a->SetEnabled(false);
    c->SetEnabled(false);
    EXPECT_EQ(graphics.SpriteCount(), 1u);
    Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {-1, 0.1f}), Background);
    EXPECT_EQ(WorldPixel(picture, {0, 0.1f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {1, 0.1f}), Background);
    GameObject::DestroyImmediate(&b->gameObject());
    EXPECT_EQ(graphics.SpriteCount(), 0u);
    // Enabling registers the renderer again, here into a list that has become empty.
    a->SetEnabled(true);
    EXPECT_EQ(WorldPixel(Draw(), {-1, 0.1f}), PureRed);
}

struct MirrorCase {
    const char* name;
    bool flipX;
    bool turned;
    float scaleX;
    // Colour expected left of the pivot; the other half must show the other colour. The source
    // picture is red on the left, so red here means not mirrored.
    Rgb leftOfCentre;
};
void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

class GraphicsMirrorTest : public DrawingFixture, public ::testing::WithParamInterface<MirrorCase> {};

// The flip, the turn and the negative scale each mirror the picture once, so two together cancel
// out: "turnedAndFlipped" looks like "plain".
TEST_P(GraphicsMirrorTest, FlipTurnAndNegativeScaleMirror) {
    const MirrorCase& c = GetParam();
    SpriteRenderer* r = AddSprite(MakeSprite(SplitTexture(PureRed, PureGreen)));
    r->SetFlipX(c.flipX);
    r->transform().SetLocalTurned(c.turned);
    r->transform().SetLocalScale({c.scaleX, 1, 1});
    const Texture picture = Draw();
    const Rgb right = c.leftOfCentre == PureRed ? PureGreen : PureRed;
    EXPECT_EQ(WorldPixel(picture, {-0.25f, 0.1f}), c.leftOfCentre);
    EXPECT_EQ(WorldPixel(picture, {0.25f, 0.1f}), right);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsMirrorTest,
                         ::testing::Values(MirrorCase{"plain", false, false, 1, PureRed}, MirrorCase{"flipX", true, false, 1, PureGreen},
                                           MirrorCase{"turned", false, true, 1, PureGreen},
                                           MirrorCase{"turnedAndFlipped", true, true, 1, PureRed},
                                           MirrorCase{"negativeScale", false, false, -1, PureGreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, FlipMirrorsAboutThePivot) {
    // Pivot at the left edge: flipped, the sprite lies left of its position.
    SpriteRenderer* r = AddSprite(MakeSprite(SolidTexture(PureGreen), {0, 0.5f}), {0, 0});
    // Unflipped, the sprite covers x 0 to 1. Flipped it must cover -1 to 0; a flip about the
    // middle of the picture would leave it where it was.
    EXPECT_EQ(WorldPixel(Draw(), {0.5f, 0.1f}), PureGreen);
    r->SetFlipX(true);
    const Texture picture = Draw();
    EXPECT_EQ(WorldPixel(picture, {0.5f, 0.1f}), Background);
    EXPECT_EQ(WorldPixel(picture, {-0.5f, 0.1f}), PureGreen);
}

TEST_F(GraphicsTest, RotationTurnsThePictureCounterClockwise) {
    SpriteRenderer* r = AddSprite(MakeSprite(SplitTexture(PureRed, PureGreen, 32, 16)));  // 2 x 1 units
    r->transform().SetLocalAngle(90);
    const Texture picture = Draw();
    // The right half (green) now points up.
    EXPECT_EQ(WorldPixel(picture, {0.1f, 0.6f}), PureGreen);
    EXPECT_EQ(WorldPixel(picture, {0.1f, -0.6f}), PureRed);
    // Upright, the sprite is one unit wide, x -0.5 to 0.5. This point was covered before the turn
    // and must now be empty.
    EXPECT_EQ(WorldPixel(picture, {0.8f, 0.1f}), Background);
}

TEST_F(GraphicsTest, BlinkTintsTowardsTheBlinkColourKeepingTheOutline) {
    // A blue square with a transparent border: the border must stay background when blinking.
    std::vector<std::uint32_t> pixels(16 * 16, 0);
    // The opaque square is texels 4 to 11 of 16, which is world -0.25 to 0.25. So (0.1, 0.1) falls
    // inside it and (0.4, 0.4) in the transparent border.
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) pixels[static_cast<std::size_t>(y) * 16 + x] = PackRgba(0, 0, 255);
    SpriteRenderer* r = AddSprite(MakeSprite(std::make_shared<Texture>("framed", 16, 16, pixels)));
    r->SetMaterialColor("_BlinkColor", Color::Red());
    r->SetMaterialFloat("_BlinkLimit", 1);
    Texture picture = Draw();
    // At strength 1 the blink colour replaces the blue completely.
    EXPECT_EQ(WorldPixel(picture, {0.1f, 0.1f}), PureRed);
    EXPECT_EQ(WorldPixel(picture, {0.4f, 0.4f}), Background);

    // Sets the same strength as "_BlinkLimit" does. At 0.5, blue and red mix to about 128 each,
    // and the tolerance of 3 allows for rounding.
    r->SetBlinkStrength(0.5f);
    const Rgb half = WorldPixel(Draw(), {0.1f, 0.1f});
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 128, 3);

    // The game ends a blink with a transparent colour and strength 0.
    r->SetMaterialColor("_BlinkColor", Color::Clear());
    r->SetMaterialFloat("_BlinkLimit", 0);
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.1f}), PureBlue);
}

TEST_F(GraphicsTest, ColourMultipliesAndOverlaysDrawAfterTheWorld) {
    SpriteRenderer* r = AddSolid({255, 255, 255});
    // The colour multiplies channel by channel: white times (1, 0, 1) loses its green and gives
    // (255, 0, 255).
    r->SetColor({1, 0, 1, 1});
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.1f}), (Rgb{255, 0, 255}));

    // Overlay rectangles are in picture pixels. This one covers 30 to 33 both ways, inside the
    // sprite's 24 to 39, so green at 31 shows that it was drawn over the sprite, and 36 still
    // shows the sprite.
    graphics.onDrawOverlay.Add([](RenderBackend& backend) { backend.FillRect({30, 30, 4, 4}, Color::Green()); });
    const Texture picture = Draw();
    EXPECT_EQ(RgbAt(picture, 31, 31), PureGreen);
    EXPECT_EQ(RgbAt(picture, 36, 36), (Rgb{255, 0, 255}));
}

TEST_F(GraphicsTest, WithoutACameraOnlyTheBackgroundAndOverlaysDraw) {
    AddSolid(PureRed);
    camera->SetEnabled(false);
    // With the only camera disabled, the frame is cleared to this colour and not to the black set
    // on the camera.
    graphics.background = Color::Blue();
    const Texture picture = Draw();
    EXPECT_EQ(RgbAt(picture, 32, 32), PureBlue);
    EXPECT_EQ(graphics.LastStats().spritesDrawn, 0);
}

TEST_F(GraphicsTest, TileMapsDrawBelowSpritesOfTheSameOrderAndAboveLowerOnes) {
    auto tile = std::make_shared<Tile>();
    tile->sprite = MakeSprite(SolidTexture(PureBlue));
    GameObject* ground = GameObject::Create("ground");
    auto* map = ground->AddComponent<Tilemap>();
    map->SetTile({0, 0, 0}, tile);
    auto* tiles = ground->AddComponent<TilemapRenderer>();
    SpriteRenderer* sprite = AddSprite(MakeSprite(SolidTexture(PureRed), {0, 0}));
    // Made after the sprite, at the same order, the tiles still go below.
    GameObject::DestroyImmediate(tiles);
    // A new renderer makes the tiles the later creation. Between two sprites of equal order that
    // would put them on top, so red here shows that tiles yield to sprites whatever the creation
    // order.
    tiles = ground->AddComponent<TilemapRenderer>();
    EXPECT_EQ(WorldPixel(Draw(), {0.5f, 0.5f}), PureRed);
    EXPECT_EQ(graphics.LastStats().tileChunksDrawn, 1);
    // One order lower is enough to put the sprite under the tiles.
    sprite->SetSortingOrder(-1);
    EXPECT_EQ(WorldPixel(Draw(), {0.5f, 0.5f}), PureBlue);
}

TEST_F(GraphicsTest, ScreenshotsWriteTheNextFrame) {
    LogCapture log;
    TempFolder folder;
    AddSolid(PureGreen);
    // The request is served by the next frame, so DrawFrame has to run before the file is loaded.
    graphics.RequestScreenshot(folder / "shot.png");
    graphics.DrawFrame();
    const auto saved = Texture::Load(folder / "shot.png");
    ASSERT_EQ(saved->Width(), 64);
    // The sprite covers pixels 24 to 39 both ways, so the middle is green and the corner at (2, 2)
    // is background.
    EXPECT_EQ(RgbAt(*saved, 32, 32), PureGreen);
    EXPECT_EQ(RgbAt(*saved, 2, 2), Background);
}

TEST(GraphicsHeadlessTest, ScreenshotsAreDrawnOffScreen) {
    LogCapture log;
    TempFolder folder;
    Graphics graphics(std::make_unique<NullBackend>());
    graphics.MakeCurrent();
    // The saved picture must take its size from here, as the assertions on 40 and 20 check.
    graphics.SetScreenSize({40, 20});
    Scene scene;
    scene.MakeActive();
    GameObject::Create("camera")->AddComponent<Camera>()->SetOrthographicSize(1);
    auto* sprite = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(MakeSprite(SolidTexture(PureRed)));

    graphics.DrawFrame();
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    graphics.RequestScreenshot(folder / "shot.png");
    graphics.DrawFrame();
    const auto saved = Texture::Load(folder / "shot.png");
    EXPECT_EQ(saved->Width(), 40);
    EXPECT_EQ(saved->Height(), 20);
    // Size 1 shows 2 units over 20 rows, so the sprite is 10 pixels wide around the centre at (20,
    // 10).
    EXPECT_EQ(RgbAt(*saved, 20, 10), PureRed);
    // Only one frame was asked for.
    std::filesystem::remove(folder / "shot.png");
    // The earlier file was removed first, so a repeated write would show up as a new one.
    graphics.DrawFrame();
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));

    NullBackend null;
    // Asked directly, the headless backend throws, so the picture saved above cannot have come
    // from it.
    try {
        null.SaveScreenshot(folder / "x.png");
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no picture to save headless");
    }
}

TEST(GraphicsLifetimeTest, RenderersOutliveTheirGraphics) {
    Scene scene;
    scene.MakeActive();
    SpriteRenderer* sprite = nullptr;
    {
        // The inner scope ends the graphics while the scene and its registered renderer live on.
        Graphics graphics(std::make_unique<NullBackend>());
        graphics.MakeCurrent();
        sprite = GameObject::Create("s")->AddComponent<SpriteRenderer>();
        EXPECT_EQ(graphics.SpriteCount(), 1u);
    }
    // Destroying the current graphics must also clear the pointer to it, or the calls below would
    // follow it.
    EXPECT_EQ(Graphics::Current(), nullptr);
    sprite->SetEnabled(false);  // must not touch the dead graphics
    // Enabling without a current graphics has to work too. The test passes by getting this far
    // without a crash.
    sprite->SetEnabled(true);
    SUCCEED();
}

}  // namespace
