#include "engine/render/SdlBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenBackend.h"
#include "tests/engine/render/DrawingFixture.h"

namespace {

TEST(SdlBackendTest, UploadsAgainWhenTheTextureChanges) {
    OffscreenBackend backend({8, 8});
    auto texture = SolidTexture(PureRed, 2, 2);
    backend.Clear(Color::Black());
    backend.DrawTexture(*texture, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureRed);

    texture->SetPixels(2, 2, std::vector<std::uint32_t>(4, PackRgba(0, 0, 255)));
    backend.Clear(Color::Black());
    backend.DrawTexture(*texture, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureBlue);
    // A new size too.
    texture->SetPixels(1, 1, {PackRgba(0, 255, 0)});
    backend.DrawTexture(*texture, {0, 0, 1, 1}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureGreen);
    EXPECT_EQ(backend.UploadCount(), 1u);
}

TEST(SdlBackendTest, DropsUploadsThatAreForgottenOrIdle) {
    OffscreenBackend backend({8, 8});
    auto kept = SolidTexture(PureRed, 2, 2);
    auto told = SolidTexture(PureBlue, 2, 2);
    auto dead = std::make_unique<Texture>(*SolidTexture(PureGreen, 2, 2));
    for (const Texture* t : {kept.get(), told.get(), dead.get()}) backend.DrawTexture(*t, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
    EXPECT_EQ(backend.UploadCount(), 3u);
    backend.ForgetTexture(told->Id());
    EXPECT_EQ(backend.UploadCount(), 2u);

    dead.reset();
    for (int frame = 0; frame < 300; ++frame) {
        backend.DrawTexture(*kept, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
        backend.Present();
    }
    EXPECT_EQ(backend.UploadCount(), 1u);
    // A dropped texture that is drawn again is simply uploaded again.
    backend.Clear(Color::Black());
    backend.DrawTexture(*told, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureBlue);
}

// Sheets share a page: each draws its own region, blinks with its own outline, is written again
// in place when its pixels change and moves when its size does; a picture too large for sharing
// gets an upload of its own.
TEST(SdlBackendTest, PackedTexturesShareAPageAndDrawTheirOwnPixels) {
    OffscreenBackend backend({16, 8});
    auto split = SplitTexture(PureRed, PureGreen, 4, 4);
    auto blue = SolidTexture(PureBlue, 3, 3);
    auto large = SolidTexture(PureGreen, 1500, 2);
    for (auto* t : {split.get(), blue.get(), large.get()}) t->SetPacked(true);
    backend.Clear(Color::Black());
    backend.DrawTexture(*split, {2, 0, 2, 4}, {0, 0, 8, 8}, {});
    backend.DrawTexture(*blue, {0, 0, 3, 3}, {8, 0, 8, 8}, {});
    Texture picture = backend.Snapshot();
    EXPECT_EQ(RgbAt(picture, 0, 0), PureGreen);
    EXPECT_EQ(RgbAt(picture, 7, 7), PureGreen);
    EXPECT_EQ(RgbAt(picture, 8, 0), PureBlue);
    EXPECT_EQ(RgbAt(picture, 15, 7), PureBlue);
    EXPECT_EQ(backend.PageCount(), 1u);

    DrawStyle blink;
    blink.blink = Color::White();
    blink.blinkStrength = 1;
    backend.DrawTexture(*split, {0, 0, 2, 4}, {0, 0, 8, 8}, blink);
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), (Rgb{255, 255, 255}));

    blue->SetPixels(3, 3, std::vector<std::uint32_t>(9, PackRgba(255, 0, 0)));
    backend.DrawTexture(*blue, {0, 0, 3, 3}, {8, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 12, 4), PureRed);
    blue->SetPixels(5, 1, std::vector<std::uint32_t>(5, PackRgba(0, 255, 0)));
    backend.DrawTexture(*blue, {0, 0, 5, 1}, {8, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 12, 4), PureGreen);
    // Its neighbour in the page is untouched.
    backend.DrawTexture(*split, {0, 0, 2, 4}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureRed);

    backend.DrawTexture(*large, {0, 0, 1500, 2}, {0, 0, 16, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 8, 4), PureGreen);
    EXPECT_EQ(backend.PageCount(), 1u);
    EXPECT_EQ(backend.UploadCount(), 3u);
}

TEST(SdlBackendTest, DrawsRegionsShapesAndClips) {
    OffscreenBackend backend({16, 16});
    backend.Clear(Color::Black());
    // The right half of a red | green picture, stretched over the whole output.
    auto split = SplitTexture(PureRed, PureGreen, 4, 4);
    backend.DrawTexture(*split, {2, 0, 2, 4}, {0, 0, 16, 16}, {});
    Texture picture = backend.Snapshot();
    EXPECT_EQ(RgbAt(picture, 1, 8), PureGreen);
    EXPECT_EQ(RgbAt(picture, 14, 8), PureGreen);

    backend.SetClip(RectInt{0, 0, 8, 16});
    backend.FillRect({0, 0, 16, 16}, Color::Blue());
    backend.SetClip(std::nullopt);
    picture = backend.Snapshot();
    EXPECT_EQ(RgbAt(picture, 4, 8), PureBlue);
    EXPECT_EQ(RgbAt(picture, 12, 8), PureGreen);

    // Half-transparent fills blend; additive drawing adds.
    backend.FillRect({0, 0, 16, 16}, {1, 0, 0, 0.5f});
    picture = backend.Snapshot();
    EXPECT_NEAR(RgbAt(picture, 4, 8).r, 128, 2);
    EXPECT_NEAR(RgbAt(picture, 4, 8).b, 128, 2);
    DrawStyle add;
    add.blend = BlendMode::Additive;
    backend.DrawTexture(*SolidTexture(PureRed, 1, 1), {0, 0, 1, 1}, {8, 0, 8, 16}, add);
    // Over the half-red green (128, 127, 0), red adds up to full red and leaves the green.
    const Rgb added = RgbAt(backend.Snapshot(), 12, 8);
    EXPECT_EQ(added.r, 255);
    EXPECT_NEAR(added.g, 127, 2);
}

// A picture with a clear border draws exactly as the same picture whose border is painted in the
// colour below it: cutting the border off moves no drawn pixel, whatever the mirror or the turn.
// The region drawn is an off-centre part of a packed sheet, so the cut is not symmetric.
struct BorderCase {
    const char* name;
    bool flipX, flipY;
    float angle;
};

class SdlBackendBorderTest : public testing::TestWithParam<BorderCase> {};

TEST_P(SdlBackendBorderTest, ClearBordersAreCutOffWithoutMovingAPixel) {
    const BorderCase& c = GetParam();
    const std::uint32_t ground = PackRgba(0, 0, 0);
    // A 10x8 sheet; the region drawn is x 1..8, y 0..6 of it, its picture an L of three colours at
    // x 2..4, y 1..3 (the rest clear), and one stray half-clear pixel apart from it at (6, 4).
    auto makeSheet = [&](std::uint32_t clear) {
        std::vector<std::uint32_t> pixels(10 * 8, clear);
        auto at = [&](int x, int y) -> std::uint32_t& { return pixels[static_cast<std::size_t>(y) * 10 + x]; };
        at(2, 1) = PackRgba(255, 0, 0);
        at(2, 2) = PackRgba(0, 255, 0);
        at(2, 3) = PackRgba(0, 0, 255);
        at(3, 3) = PackRgba(255, 255, 0);
        at(4, 3) = PackRgba(255, 0, 255);
        at(6, 4) = PackRgba(0, 255, 255, 128);
        auto texture = std::make_shared<Texture>("sheet", 10, 8, std::move(pixels));
        texture->SetPacked(true);
        return texture;
    };
    auto bordered = makeSheet(0);
    auto painted = makeSheet(ground);
    DrawStyle style;
    style.flipX = c.flipX;
    style.flipY = c.flipY;
    style.angle = c.angle;
    auto draw = [&](const Texture& texture) {
        OffscreenBackend backend({64, 64});
        backend.Clear(Color::Black());
        backend.DrawTexture(texture, {1, 0, 8, 7}, {8, 12, 32, 28}, style);
        return backend.Snapshot();
    };
    const Texture expected = draw(*painted), actual = draw(*bordered);
    int differing = 0, drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (RgbAt(expected, x, y) != RgbAt(actual, x, y)) ++differing;
            if (RgbAt(actual, x, y) != Background) ++drawn;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 5 * 16);  // the picture was drawn at all
}

INSTANTIATE_TEST_SUITE_P(Styles, SdlBackendBorderTest,
                         testing::Values(BorderCase{"Plain", false, false, 0}, BorderCase{"FlipX", true, false, 0},
                                         BorderCase{"FlipY", false, true, 0}, BorderCase{"FlipBoth", true, true, 0},
                                         BorderCase{"Quarter", false, false, 90}, BorderCase{"HalfFlipped", true, false, 180},
                                         BorderCase{"ThreeQuarters", false, true, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlBackendTest, AFullyClearRegionDrawsNothingAndOpaqueCopiesReplace) {
    OffscreenBackend backend({8, 8});
    auto clear = std::make_shared<Texture>("clear", 2, 2, std::vector<std::uint32_t>(4, PackRgba(255, 255, 255, 0)));
    backend.Clear(Color::Green());
    backend.DrawTexture(*clear, {0, 0, 2, 2}, {0, 0, 8, 8}, {});
    EXPECT_EQ(RgbAt(backend.Snapshot(), 4, 4), PureGreen);
    // Without blending even a clear pixel replaces what is below.
    DrawStyle opaque;
    opaque.blend = BlendMode::Opaque;
    auto half = std::make_shared<Texture>("half", 2, 1, std::vector<std::uint32_t>{PackRgba(255, 0, 0), PackRgba(0, 0, 255, 0)});
    backend.DrawTexture(*half, {0, 0, 2, 1}, {0, 0, 8, 8}, opaque);
    EXPECT_EQ(RgbAt(backend.Snapshot(), 1, 4), PureRed);
    EXPECT_EQ(RgbAt(backend.Snapshot(), 6, 4), PureBlue);
}

TEST(SdlBackendTest, OffscreenNeedsAPositiveSize) {
    EXPECT_THROW(OffscreenBackend({0, 10}), std::runtime_error);
    EXPECT_THROW(SdlBackend(nullptr), std::invalid_argument);
}

}  // namespace
