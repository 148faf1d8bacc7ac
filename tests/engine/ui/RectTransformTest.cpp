/*
 * Checks where user interface rectangles end up on screen, working from the default 800 x 600
 * fixture. Each test builds elements through the fixture, sets anchors, pivots, scale or a scaling
 * component, then compares the resulting screen rectangle or size with numbers worked out by hand.
 * The expectations assume y grows upwards from the bottom-left corner. The canvas scaler and
 * aspect ratio tests run once per case in a table, and the safe area test needs no scene at all.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
class RectTransformTest : public UiFixture {};

// The panel is centred, so it covers x 200..600 and y 150..450. The badge's anchor is the panel's
// corner (600, 150); its pivot lies at (590, 160) and the rectangle extends 50 to the left, giving
// x 540. The bar runs from (200 + 5, 450 - 40) to (600 - 5, 450 - 5), which is 390 x 35 at (205,
// 410).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    RectTransform& panel = Element("panel", nullptr, {0, 0}, {400, 300});
    // Bottom-right corner of the panel, pivot at its own bottom-right, 10 units in from each side.
    RectTransform& badge = Element("badge", &panel.transform(), {-10, 10}, {50, 20});
    // Element has already set the position and size, so the expected numbers rely on the anchor
    // and pivot setters leaving anchoredPosition and sizeDelta as they were.
    badge.SetAnchorMin({1, 0});
    badge.SetAnchorMax({1, 0});
    badge.SetPivot({1, 0});
    // Stretched across the panel's top with 5 units of margin.
    RectTransform& bar = Element("bar", &panel.transform(), {}, {});
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsetMin({5, -40});
    bar.SetOffsetMax({-5, -5});

    ExpectRect(panel.ScreenRect(), {200, 150, 400, 300});
    ExpectRect(badge.ScreenRect(), {540, 160, 50, 20});
    ExpectRect(bar.ScreenRect(), {205, 410, 390, 35});
    // sizeDelta is offsetMax minus offsetMin: -5 - 5 = -10 across and -5 - (-40) = 35 up. A
    // negative value means narrower than the span between the anchors.
    EXPECT_EQ(bar.SizeDelta(), (Vector2{-10, 35}));

    const auto corners = badge.GetWorldCorners();
    // Corner 0 is the bottom-left and corner 2 the one diagonally opposite, at 540 + 50 and 160 +
    // 20.
    EXPECT_EQ(corners[0], (Vector3{540, 160, 0}));
    EXPECT_EQ(corners[2], (Vector3{590, 180, 0}));

    // Resizing with the anchors kept: a stretched bar's size is the parent's span plus sizeDelta.
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(bar.Size().x, 100, 0.01f);
    // The anchors still span the panel's 400 units, so a width of 100 needs a sizeDelta of 100 -
    // 400.
    EXPECT_NEAR(bar.SizeDelta().x, -300, 0.01f);
}

// The pivot stays at the screen's centre (400, 300) while 100 x 50 becomes 200 x 100, so the left
// edge is 400 - 100 and the bottom edge 300 - 50.
TEST_F(RectTransformTest, TransformScaleGrowsTheRectangleAboutItsPivot) {
    RectTransform& panel = Element("panel", nullptr, {0, 0}, {100, 50});
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRect(panel.ScreenRect(), {300, 250, 200, 100});
}

TEST_F(RectTransformTest, ScreenPositionMovesThePivotToAScreenPoint) {
    RectTransform& panel = Element("panel", nullptr, {0, 0}, {200, 200});
    RectTransform& icon = Element("icon", &panel.transform(), {0, 0}, {20, 20});
    // With a factor of 2, screen pixels and layout units differ, so a missing conversion in either
    // direction would show. The icon's anchor stays at screen x 400 because the panel is centred.
    canvas->SetScaleFactor(2);
    icon.SetScreenPosition({100, 100});
    EXPECT_NEAR(icon.ScreenPosition().x, 100, 0.01f);
    EXPECT_NEAR(icon.ScreenPosition().y, 100, 0.01f);
    EXPECT_NEAR(icon.AnchoredPosition().x, -150, 0.01f);  // (100 - 400) / 2
}

// One screen size and match setting, with the canvas scale and the pixel rectangle they should
// give against a reference of 800 x 600.
struct ScalerCase {
    Vector2Int screen;
    float match;
    float expectedScale;
    Rect expectedCorner;  // a 200 x 100 element anchored to the top-right corner, 20 units in
};

class CanvasScalerTest : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ReferenceResolutionScalesLayoutWithTheScreen) {
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.screen);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    scaler->SetMatchWidthOrHeight(c.match);
    RectTransform& corner = Element("corner", nullptr, {-20, -20}, {200, 100});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});

    EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-4f);
    // Margin and size both scale: at factor 2 the 20 unit margin takes 40 pixels and the element
    // 400 x 200, so its left edge is 1600 - 40 - 400 = 1160. The tolerance is wider than the
    // default because the square-root case lists rounded numbers.
    ExpectRect(corner.ScreenRect(), c.expectedCorner, 0.05f);
    // The canvas itself always covers the screen.
    ExpectRect(canvasObject->GetComponent<RectTransform>()->ScreenRect(),
               {0, 0, static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(
        // Matching the width: 1600 wide is twice the reference, whatever the height.
        ScalerCase{{1600, 900}, 0, 2.f, {1600 - 40 - 400, 900 - 40 - 200, 400, 200}},
        // Matching the height: 900 high is 1.5 times the reference.
        ScalerCase{{1600, 900}, 1, 1.5f, {1600 - 30 - 300, 900 - 30 - 150, 300, 150}},
        ScalerCase{{400, 600}, 0, 0.5f, {400 - 10 - 100, 600 - 10 - 50, 100, 50}},
        ScalerCase{{400, 600}, 1, 1.f, {400 - 20 - 200, 600 - 20 - 100, 200, 100}},
        // Half-way in log space: sqrt(2 * 1.5).
        ScalerCase{{1600, 900}, 0.5f, 1.7320508f, {1600 - 34.641f - 346.41f, 900 - 34.641f - 173.205f, 346.41f, 173.205f}}));

// A TEST_F on a parameterised fixture has no parameter, so GetParam must not be called here.
TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsOwnFactor) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(3);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3);
    // Disabling the scaler must give the canvas its factor of 1 back, not leave the last one in
    // place.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
}

TEST(ScreenTest, SafeAreaIsTheWholeScreenUnlessSet) {
    Screen::SetSize(Vector2Int{2000, 1080});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2000, 1080}));
    Screen::SetSafeArea(Rect{0, 40, 2000, 1000});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 2000, 1000}));
    // This test has no fixture to tidy up after it, so it drops both screen overrides itself;
    // otherwise they would carry over into later tests in the same process.
    Screen::SetSafeArea(std::nullopt);
    Screen::SetSize(std::nullopt);
}

struct AspectCase {
    AspectRatioFitter::AspectMode mode;
    Vector2 expectedSize;
};

class AspectRatioFitterTest : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};

// With a ratio of 2, a width of 100 gives a height of 50 and a height of 80 gives a width of 160.
// Fitting inside 400 x 300 is limited by the width, 400 x 200, while enveloping it needs the full
// height of 300 and so a width of 600.
TEST_P(AspectRatioFitterTest, KeepsTheRatioInTheWayItsModeSays) {
    // A 400 x 300 parent and a 100 x 80 child that wants 2:1.
    RectTransform& parent = Element("parent", nullptr, {}, {400, 300});
    RectTransform& child = Element("child", &parent.transform(), {}, {100, 80});
    auto* fitter = child.gameObject().AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2);
    fitter->SetAspectMode(GetParam().mode);
    // No frame runs in the test, so the layout update is requested before the sizes are read.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(child.Size().x, GetParam().expectedSize.x, 0.01f);
    EXPECT_NEAR(child.Size().y, GetParam().expectedSize.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AspectRatioFitterTest,
                         ::testing::Values(AspectCase{AspectRatioFitter::AspectMode::None, {100, 80}},
                                           AspectCase{AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 50}},
                                           AspectCase{AspectRatioFitter::AspectMode::HeightControlsWidth, {160, 80}},
                                           AspectCase{AspectRatioFitter::AspectMode::FitInParent, {400, 200}},
                                           AspectCase{AspectRatioFitter::AspectMode::EnvelopeParent, {600, 300}}));
}  // namespace
