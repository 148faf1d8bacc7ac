/*
 * Checks text labels by drawing them into a small frame and reading the pixels back. AddText()
 * makes a label, Draw() gives the picture, and InkOf() or RimOf() reduces it to pixel counts and a
 * horizontal extent that two drawings can be compared by. The texture's Version() shows whether a
 * change rasterised the text again: new text must raise it, a new tint must not. The template
 * tests build labels from JSON instead and have to register the render components first.
 */
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/render/DrawingFixture.h"

namespace {

// Where the ink of a frame is: the pixels that are not background, their colours and extent.
struct Ink {
    int count = 0;
    // Starts inside out, so the first ink pixel replaces both values; without ink minX stays above
    // maxX.
    int minX = 1 << 30, maxX = -1;
    // Both stay true for a picture without ink, so they mean something only together with a check
    // of count.
    bool allRed = true, allGreen = true;
};

Ink InkOf(const Texture& picture) {
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = RgbAt(picture, x, y);
            if (c == Background) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            // Only the other channels are tested, so a dimmer edge pixel such as (128, 0, 0) still
            // counts as red.
            if (c.g != 0 || c.b != 0) ink.allRed = false;
            if (c.r != 0 || c.b != 0) ink.allGreen = false;
        }
    return ink;
}

class TextRendererTest : public DrawingFixture {
protected:
    // 16 font pixels per unit: the text lands on the 64 x 64 frame pixel for pixel.
    TextRenderer* AddText(const std::string& text, Vector3 position = {}) {
        GameObject* object = GameObject::Create("label");
        object->transform().SetPosition(position);
        auto* label = object->AddComponent<TextRenderer>();
        label->SetPixelsPerUnit(16);
        label->SetFontSize(16);
        label->SetText(text);
        return label;
    }
};

TEST_F(TextRendererTest, DrawsTheTextInItsColourAndRecoloursWithoutRasterising) {
    TextRenderer* label = AddText("HI");
    label->SetColor(Color::Red());
    const Ink red = InkOf(Draw());
    EXPECT_GT(red.count, 20);
    EXPECT_TRUE(red.allRed);
    // Centred on the object at the frame's middle.
    EXPECT_LT(red.minX, 32);
    // Ink on both sides of column 32 shows that the default alignment is centred.
    EXPECT_GT(red.maxX, 32);

    const std::uint64_t version = label->RenderedTexture()->Version();
    label->SetColor(Color::Green());
    const Ink green = InkOf(Draw());
    // The same glyph pixels are tinted anew, so exactly as many of them must show.
    EXPECT_EQ(green.count, red.count);
    EXPECT_TRUE(green.allGreen);
    // SetColor() and a whole draw went by since the version was read, and the pixels were not
    // written again.
    EXPECT_EQ(label->RenderedTexture()->Version(), version);
}

TEST_F(TextRendererTest, TextAndSizeChangesRasteriseAgainAndEmptyTextDrawsNothing) {
    TextRenderer* label = AddText("I");
    // Read without a Draw() before it: the texture has to be up to date as soon as it is asked
    // for.
    const int narrow = label->RenderedTexture()->Width();
    const std::uint64_t version = label->RenderedTexture()->Version();
    label->SetText("IIII");
    EXPECT_GT(label->RenderedTexture()->Width(), narrow);
    EXPECT_GT(label->RenderedTexture()->Version(), version);
    // Taken after the text change, so that only the font size differs in the comparison below.
    const int height = label->RenderedTexture()->Height();
    label->SetFontSize(32);
    EXPECT_GT(label->RenderedTexture()->Height(), height);
    // Twice the font pixels at the same pixels per unit: twice as tall in the world.
    EXPECT_NEAR(label->GetBounds().size.y, static_cast<float>(label->RenderedTexture()->Height()) / 16.f, 1e-4f);

    label->SetText("");
    // An empty label has no sprite at all rather than an empty one, so callers of GetSprite() must
    // expect null.
    EXPECT_EQ(label->GetSprite(), nullptr);
    EXPECT_EQ(InkOf(Draw()).count, 0);
}

// Over a green ground, what a red label leaves: the text's own red, and the dark pixels of a rim.
struct Rimmed {
    int red = 0, dark = 0;
    int minX = 1 << 30, maxX = -1;
};

// Sorts the pixels that differ from the green ground. The text's (255, 0, 0) counts as red and the
// rim's (0, 0, 0) as dark; a blend of text and ground such as (128, 127, 0) counts as neither but
// still widens the extent.
Rimmed RimOf(const Texture& picture) {
    Rimmed rim;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = RgbAt(picture, x, y);
            if (c == PureGreen) continue;
            if (c.r > 200 && c.g < 60) ++rim.red;
            if (c.r < 60 && c.g < 60 && c.b < 60) ++rim.dark;
            rim.minX = std::min(rim.minX, x);
            rim.maxX = std::max(rim.maxX, x);
        }
    return rim;
}

TEST_F(TextRendererTest, AnOutlineRimsTheGlyphsInBlackUnderAnyTint) {
    // Has to be the exact green that RimOf() skips, or the whole ground would count as part of the
    // label.
    camera->SetBackgroundColor({0, 1, 0, 1});
    TextRenderer* label = AddText("HI");
    label->SetColor(Color::Red());
    const int plainWidth = label->RenderedTexture()->Width();
    const Rimmed plain = RimOf(Draw());
    EXPECT_GT(plain.red, 20);
    // Without an outline nothing is dark, not even the blended edges, so dark pixels found later
    // belong to the rim.
    EXPECT_EQ(plain.dark, 0);

    label->SetOutline(2);
    // Two pixels of rim on the left and two on the right: 2 * 2 = 4.
    EXPECT_EQ(label->RenderedTexture()->Width(), plainWidth + 4);
    const Rimmed rimmed = RimOf(Draw());
    EXPECT_GT(rimmed.dark, plain.red / 2);
    // The rim lies around the glyphs: the label reaches two pixels further on each side, and the
    // red is all still there.
    EXPECT_EQ(rimmed.minX, plain.minX - 2);
    EXPECT_EQ(rimmed.maxX, plain.maxX + 2);
    // A tenth may be lost, for edge pixels that blend differently once the rim lies under them: of
    // 50 red pixels 45 must remain.
    EXPECT_GE(rimmed.red, plain.red * 9 / 10);

    // A tint recolours the text and leaves the rim black, without rasterising again.
    const std::uint64_t version = label->RenderedTexture()->Version();
    label->SetColor(Color::White());
    const Texture white = Draw();
    // White text is too bright to count as dark, so this number is the rim alone and must not
    // change with the tint.
    EXPECT_EQ(RimOf(white).dark, rimmed.dark);
    EXPECT_EQ(label->RenderedTexture()->Version(), version);
}

TEST_F(TextRendererTest, TwoLinesAreTallerThanOne) {
    TextRenderer* label = AddText("A");
    const int one = label->RenderedTexture()->Height();
    label->SetText("A\nA");
    // Exactly double: no extra gap is added between lines.
    EXPECT_EQ(label->RenderedTexture()->Height(), 2 * one);
}

// The two flags say on which sides of the object ink is expected; only the centred block has it on
// both.
struct AlignCase {
    const char* name;
    TextRenderer::Alignment alignment;
    bool inkLeftOfObject;
    bool inkRightOfObject;
};
void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }

// Takes the drawing helpers from the fixture and adds only the parameter, as a second full test
// base would clash with the first.
class TextRendererAlignTest : public TextRendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextRendererAlignTest, PlacesTheBlockBesideTheObject) {
    const AlignCase& c = GetParam();
    TextRenderer* label = AddText("MM");
    // Set after the text, so the alignment must also take effect on a label that already has its
    // text.
    label->SetAlignment(c.alignment);
    const Ink ink = InkOf(Draw());
    ASSERT_GT(ink.count, 0);
    // The object stands at pixel column 32; glyphs keep a pixel or two of side bearing.
    EXPECT_EQ(ink.minX < 31, c.inkLeftOfObject);
    EXPECT_EQ(ink.maxX > 33, c.inkRightOfObject);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextRendererAlignTest,
                         ::testing::Values(AlignCase{"left", TextRenderer::Alignment::Left, false, true},
                                           AlignCase{"center", TextRenderer::Alignment::Center, true, true},
                                           AlignCase{"right", TextRenderer::Alignment::Right, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRendererTest, ReadsItsTemplateFields) {
    RenderComponents::Register();
    GameObject* object = TemplateLibrary::Build(nlohmann::json::parse(R"({
        "name": "PopupText",
        "components": [ { "type": "TextRenderer", "text": "+5", "fontSize": 20, "color": [0, 0, 1, 1],
                          "sortingLayer": "Front", "sortingOrder": 7, "pixelsPerUnit": 40, "alignment": "Left",
                          "fontStyle": "Bold", "outline": 2 } ] })"),
                                                nullptr, nullptr, "PopupText");
    auto* label = object->GetComponent<TextRenderer>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "+5");
    EXPECT_EQ(label->FontSize(), 20);
    EXPECT_EQ(label->GetColor(), Color::Blue());
    EXPECT_EQ(label->SortingLayerName(), "Front");
    EXPECT_EQ(label->SortingOrder(), 7);
    EXPECT_EQ(label->PixelsPerUnit(), 40);
    EXPECT_EQ(label->GetAlignment(), TextRenderer::Alignment::Left);
    EXPECT_EQ(label->GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(label->Outline(), 2);
    ASSERT_NE(label->GetSprite(), nullptr);
    // The sprite made from the text carries the label's own scale, so 40 font pixels cover one
    // unit.
    EXPECT_EQ(label->GetSprite()->pixelsPerUnit, 40);
    // Left alignment is a pivot on the block's left edge, which makes the text run to the right of
    // the object.
    EXPECT_EQ(label->GetSprite()->pivot.x, 0);
}

TEST_F(TextRendererTest, BadTemplateFieldsAreErrors) {
    RenderComponents::Register();
    // Each entry is the one bad field of an otherwise valid component, so a throw can be put down
    // to that field.
    for (const char* fields : {R"("alignment": "Middle")", R"("pixelsPerUnit": 0)", R"("fontSize": "big")",
                               R"("outline": -1)", R"("fontStyle": "Heavy")"}) {
        // Parsed outside the EXPECT_THROW, so a slip in the JSON text itself fails the test
        // instead of passing for the expected error.
        const auto tree = nlohmann::json::parse(std::string(R"({"components": [ { "type": "TextRenderer", )") + fields + "} ] }");
        EXPECT_THROW(TemplateLibrary::Build(tree, nullptr, nullptr, "bad"), TemplateError) << fields;
    }
}

}  // namespace
