/*
 * Checks what a canvas sends to the render backend and where a template's elements end up on
 * screen. The drawing tests build panels through the fixture, run Canvas::DrawAll into a
 * RecordingBackend and read the recorded calls, so an index into calls is a place in the drawing
 * order. The template test turns a JSON tree into live objects, then checks rectangles, parsed
 * settings and a click. Rectangles are in screen units with y growing upwards, and a panel placed
 * at {0, 0} under the canvas is centred on (400, 300).
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
class UiCanvasTest : public UiFixture {
protected:
    static std::shared_ptr<const Sprite> PanelSprite() {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "ui/panel";
        sprite->texture = std::make_shared<Texture>("panel", 12, 12, std::vector<std::uint32_t>(144, 0xFFFFFFFFu));
        sprite->rect = {0, 0, 12, 12};
        sprite->pixelsPerUnit = 100;  // one sprite pixel per canvas unit
        return sprite;
    }
};

TEST_F(UiCanvasTest, DrawsDepthFirstInSiblingOrderWithGroupOpacity) {
    Image& a = Panel("a", nullptr, {0, 0}, {100, 100});
    Panel("a1", &a.transform(), {0, 0}, {10, 10}).SetColor({1, 0, 0, 1});
    Image& b = Panel("b", nullptr, {0, 0}, {50, 50});
    // The group sits on b itself, so it fades b's own image as well as the child: b draws at 1 *
    // 0.5 = 0.5 and b1, whose own alpha is 0.5, at 0.5 * 0.5 = 0.25.
    b.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Panel("b1", &b.transform(), {0, 0}, {10, 10}).SetColor({1, 1, 1, 0.5f});
    RecordingBackend backend;
    Canvas::DrawAll(backend);
    ASSERT_EQ(backend.calls.size(), 4u);
    EXPECT_EQ(backend.calls[0].dest, (Rect{350, 250, 100, 100}));
    EXPECT_EQ(backend.calls[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(backend.calls[2].color.a, 0.5f);
    EXPECT_FLOAT_EQ(backend.calls[3].color.a, 0.25f);
    EXPECT_EQ(backend.calls[0].texture, "ui/white");

    b.transform().SetAsFirstSibling();
    backend.Clear(Color::Black());
    Canvas::DrawAll(backend);
    EXPECT_FLOAT_EQ(backend.calls[0].color.a, 0.5f);
}

TEST_F(UiCanvasTest, SlicedImageKeepsItsCornersAndFilledImageDrawsAPart) {
    Image& panel = Panel("panel", nullptr, {0, 0}, {200, 100});
    panel.SetSprite(PanelSprite());
    panel.SetType(Image::Type::Sliced);
    panel.SetBorder(4, 4, 4, 4);
    RecordingBackend backend;
    Canvas::DrawAll(backend);
    // Two cuts each way make nine pieces. The panel spans x 300..500 and y 250..350: call 0 is its
    // lower left corner, call 8 the upper right one, and call 4 gets what the borders leave, 200 -
    // 8 = 192 by 100 - 8 = 92.
    ASSERT_EQ(backend.calls.size(), 9u);
    EXPECT_EQ(backend.calls[0].source, (RectInt{0, 0, 4, 4}));
    EXPECT_EQ(backend.calls[0].dest, (Rect{300, 250, 4, 4}));
    EXPECT_EQ(backend.calls[4].dest, (Rect{304, 254, 192, 92}));  // the stretched middle
    EXPECT_EQ(backend.calls[8].dest, (Rect{496, 346, 4, 4}));

    panel.SetType(Image::Type::Filled);
    // The fill cuts screen and texture alike, from the left: 200 * 0.25 = 50 and 12 * 0.25 = 3, so
    // the picture is cropped and not squeezed.
    panel.SetFillAmount(0.25f);
    backend.Clear(Color::Black());
    Canvas::DrawAll(backend);
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].dest, (Rect{300, 250, 50, 100}));
    EXPECT_EQ(backend.calls[0].source, (RectInt{0, 0, 3, 12}));

    panel.SetNativeSize();
    EXPECT_EQ(panel.rectTransform().SizeDelta(), (Vector2{12, 12}));
}

TEST_F(UiCanvasTest, WindowLayoutsAreTemplates) {
    // Comes before Build because the tree names its components only by their type strings.
    UiComponents::Register();
    const nlohmann::json tree = R"({
      "name": "Dialog",
      "components": [ { "type": "RectTransform", "sizeDelta": [300, 200] },
                      { "type": "Image", "color": [0.2, 0.2, 0.2, 1] },
                      { "type": "CanvasGroup", "alpha": 0.8 } ],
      "children": [
        { "name": "Title", "components": [
            { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40] },
            { "type": "Text", "text": "Hello", "fontSize": 24, "alignment": "MiddleCenter", "fontStyle": "Bold" } ] },
        { "name": "Ok", "components": [
            { "type": "RectTransform", "anchoredPosition": [0, -60], "sizeDelta": [120, 40] },
            { "type": "Image" },
            { "type": "Button", "targetGraphic": "Ok", "pressedColor": [0.5, 0.5, 0.5, 1] } ] },
        { "name": "Volume", "components": [ { "type": "Slider", "maxValue": 10, "wholeNumbers": true, "value": 4.4,
                                              "fillRect": "Volume/Fill" } ],
          "children": [ { "name": "Fill", "components": [ { "type": "Image" } ] } ] }
      ] })"_json;
    GameObject* dialog = TemplateLibrary::Build(tree, &canvasObject->transform(), nullptr, "ui/Dialog");
    ASSERT_NE(dialog, nullptr);
    ExpectRect(RectTransform::Of(*dialog).ScreenRect(), {250, 200, 300, 200});
    auto* title = dialog->transform().Find("Title")->gameObject().GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->GetFontStyle(), FontStyle::Bold);
    // Anchored along the dialog's top edge, the title takes the full 300 width plus a sizeDelta of
    // 0. Its pivot is at its top, so it hangs down from y 400 to 360.
    ExpectRect(title->rectTransform().ScreenRect(), {250, 360, 300, 40});
    auto* ok = dialog->transform().Find("Ok")->gameObject().GetComponent<Button>();
    ASSERT_NE(ok, nullptr);
    // Object paths in a template start below its root: "Ok" written on Ok itself finds that
    // object, as "Volume/Fill" does from Volume.
    EXPECT_EQ(ok->TargetGraphic(), ok->GetComponent<Image>());
    int clicks = 0;
    ok->AddListener([&] { ++clicks; });
    Click({400, 240});
    EXPECT_EQ(clicks, 1);
    auto* volume = dialog->transform().Find("Volume")->gameObject().GetComponent<Slider>();
    // Whole numbers turn 4.4 into 4, and the fill's right anchor follows the rounded value: 4 / 10
    // = 0.4.
    EXPECT_EQ(volume->Value(), 4);
    EXPECT_NEAR(volume->FillRect()->AnchorMax().x, 0.4f, 1e-5f);

    const nlohmann::json bad = R"({ "name": "Bad", "components": [ { "type": "Text", "alignment": "Sideways" } ] })"_json;
    // The JSON itself parses; it is the unknown alignment name that makes Build throw.
    EXPECT_THROW(TemplateLibrary::Build(bad, &canvasObject->transform(), nullptr, "ui/Bad"), TemplateError);
}
}  // namespace
