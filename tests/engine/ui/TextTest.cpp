/*
 * Checks text from layout to drawing: wrapping, colour tags, best-fit sizing, when the text's
 * texture is redone, and where the finished block lands in its box. Some tests ask the Text
 * component, others call TextLayout::Build directly with the same font to look at single lines.
 * Line widths depend on the font, so those tests compare results with each other or with the box
 * rather than with fixed pixel counts.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
class TextTest : public UiFixture {
protected:
    // The box is centred on the screen, and the returned Text stays attached to its object in the
    // fixture's scene, so it must not be used after TearDown.
    Text& Label(Vector2 size, const std::string& content) {
        auto* text = Element("label", nullptr, {0, 0}, size).gameObject().AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(content);
        return *text;
    }
    static constexpr const char* Sentence = "The quick brown fox jumps over the lazy dog again and again";
};

TEST_F(TextTest, WrapsWithinItsWidth) {
    Text& text = Label({400, 200}, Sentence);
    const int wide = text.LineCount();
    text.rectTransform().SetSizeDelta({200, 200});
    // The count must follow the new box width at once, without a draw in between.
    const int narrow = text.LineCount();
    EXPECT_GE(wide, 1);
    EXPECT_GT(narrow, wide);
    // Every line fits the width; a word longer than the line is broken between characters.
    const Font& font = Font::Get(FontStyle::Normal, 20);
    const TextLayout layout = TextLayout::Build(Sentence, true, font, 200, 1);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 200);
    const TextLayout broken = TextLayout::Build("Supercalifragilistic", true, font, 60, 1);
    EXPECT_GT(broken.lines.size(), 2u);
    for (const auto& line : broken.lines) EXPECT_LE(line.width, 60);

    text.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.LineCount(), 1);
}

TEST_F(TextTest, ExplicitBreaksAndColourTagsAreHonoured) {
    const Font& font = Font::Get(FontStyle::Normal, 20);
    // The width of 0 sets no limit, so only the explicit newline starts a second line.
    const TextLayout layout = TextLayout::Build("a <color=#ff0000>red</color> word\nnext", true, font, 0, 1);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.plain, "a red word\nnext");
    // Colours are indexed by the plain text, with the tags removed: in "a red word" index 2 is the
    // r of red and index 6 the w of word.
    EXPECT_EQ(layout.colors[2], (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.colors[0], Color::White());
    EXPECT_EQ(layout.colors[6], Color::White());
    // Without rich text the tags are just characters.
    EXPECT_EQ(TextLayout::Build("<color=#ff0000>x</color>", false, font, 0, 1).plain, "<color=#ff0000>x</color>");
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text& text = Label({300, 40}, Sentence);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(6);
    text.SetResizeTextMaxSize(40);
    const int size = text.ResolvedFontSize();
    // The result must lie strictly between the two limits; a size stuck at either one would not
    // show that the search took place.
    EXPECT_LT(size, 40);
    EXPECT_GT(size, 6);
    // Lays the sentence out at a given size in the same 300 x 40 box. The chosen size must fit and
    // the next one up must not, which together make it the largest.
    const auto fits = [&](int s) {
        const TextLayout layout = TextLayout::Build(Sentence, true, Font::Get(FontStyle::Normal, s), 300, 1);
        return layout.Height() <= 40 && layout.width <= 300;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));
}

TEST_F(TextTest, RasterisesOnlyWhenTheTextOrItsBoxChanges) {
    Text& text = Label({300, 100}, "Score 10");
    text.SetColor(Color::White());
    RecordingBackend backend;
    Canvas::DrawAll(backend);
    ASSERT_NE(text.RenderedTexture(), nullptr);
    // The texture's version serves as the rasterising counter: it must stay the same across the
    // colour change and rise after the new text.
    const auto version = text.RenderedTexture()->Version();
    ASSERT_EQ(backend.calls.size(), 1u);

    text.SetColor({1, 1, 1, 0.5f});  // colour and fades are drawn, not rasterised
    Canvas::DrawAll(backend);
    EXPECT_EQ(text.RenderedTexture()->Version(), version);
    // The list of calls grows until the back end is cleared, so the newest draw is the last entry.
    EXPECT_FLOAT_EQ(backend.calls.back().color.a, 0.5f);

    text.SetText("Score 11");
    Canvas::DrawAll(backend);
    EXPECT_GT(text.RenderedTexture()->Version(), version);
    // Some pixels carry ink.
    const auto& pixels = text.RenderedTexture()->Pixels();
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) > 128; }));
}

struct AlignmentCase {
    TextAnchor alignment;
    float expectedX;  // of the drawn block's left edge, given the block's width w: base + factor * (300 - w)
    // Share of the free height that lies above the block: 0 puts it at the top, 1 at the bottom,
    // because output y grows downwards.
    float expectedTopFactor;
};

// Derives from TextTest to reuse Label, and adds the alignment case as its parameter.
class TextAlignmentTest : public TextTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, PlacesTheLinesAtItsAlignment) {
    // A 300 x 100 box in the middle: x 250..550, output y 250..350 (y down).
    Text& text = Label({300, 100}, "Hi");
    text.SetAlignment(GetParam().alignment);
    RecordingBackend backend;
    Canvas::DrawAll(backend);
    ASSERT_EQ(backend.calls.size(), 1u);
    const Rect dest = backend.calls[0].dest;
    // A block 30 wide leaves 270 free, so a factor of 0.5 would put its left edge at 250 + 135 =
    // 385.
    EXPECT_NEAR(dest.x, 250 + GetParam().expectedX * (300 - dest.width), 1.f);
    EXPECT_NEAR(dest.y, 250 + GetParam().expectedTopFactor * (100 - dest.height), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, 0, 0},
                                           AlignmentCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{TextAnchor::LowerRight, 1, 1},
                                           AlignmentCase{TextAnchor::UpperRight, 1, 0}));
}  // namespace
