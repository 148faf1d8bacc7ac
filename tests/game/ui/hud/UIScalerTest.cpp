/*
 * Checks which side of the screen sets the HUD's scale and that the panels stay visible and apart
 * in windows of different shapes. The first test gives invented screens to the static rule
 * UIScaler::Choose; the others change the simulated Screen, let a frame pass and read the scaler,
 * the fitter and the panels of the game's own HUD. The Screen overrides are static state, so the
 * fixture clears them after each test.
 */
#include "game/ui/hud/UIScaler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

TEST(UIScalerRuleTest, TheSideThatWouldOverflowSetsTheScale) {
    struct Case {
        const char* screen;
        Vector2Int size;
        Rect safeArea;
        float aspect;
        bool matchWidth;
    };
    // The reference aspect is 1280 / 720 = 1.778. Width is matched only below it: 4:3 is 1.333 and
    // gives true, 21:9 is 2.370 and gives false, and an equal aspect gives false.
    const Vector2 reference{1280, 720};
    // With a reduced safe area, the expected aspect is its width over its height less half of the
    // height cut away. For the strip, 1080 - 1000 = 80 is cut, so the height is 1000 - 40 = 960;
    // for the notch 63 is cut, so it is 1062 - 31.5 = 1030.5.
    for (const Case& c : {
             Case{"16:9, whole screen", {1280, 720}, {0, 0, 1280, 720}, 1280.f / 720.f, false},
             Case{"4:3", {1024, 768}, {0, 0, 1024, 768}, 1024.f / 768.f, true},
             Case{"21:9", {2560, 1080}, {0, 0, 2560, 1080}, 2560.f / 1080.f, false},
             Case{"a strip cut off the top", {2000, 1080}, {0, 0, 2000, 1000}, 2000.f / 960.f, false},
             Case{"notch and rounded corners", {2436, 1125}, {132, 63, 2172, 1062}, 2172.f / (1062.f - 31.5f), false},
             Case{"a tall phone's notch", {1080, 1920}, {0, 0, 1080, 1840}, 1080.f / 1800.f, true},
         }) {
        SCOPED_TRACE(c.screen);
        // The camera shows the whole screen; only a safe area that differs replaces its aspect.
        const float camera = static_cast<float>(c.size.x) / static_cast<float>(c.size.y);
        const UIScaler::Choice choice = UIScaler::Choose(c.size, c.safeArea, reference, camera);
        EXPECT_NEAR(choice.aspect, c.aspect, 1e-4f);
        EXPECT_EQ(choice.matchWidth, c.matchWidth);
    }
    // The camera aspect passed here is 1, so the result of 2000 / 960 can only come from the safe
    // area.
    EXPECT_NEAR(UIScaler::Choose({2000, 1080}, {0, 0, 2000, 1000}, reference, 1).aspect, 2.083f, 1e-3f);
}

class UIScalerTest : public HudFixture {
protected:
    void TearDown() override {
        Screen::SetSize(std::nullopt);
        Screen::SetSafeArea(std::nullopt);
        HudFixture::TearDown();
    }
    // The frame lets the scaler react to the new size, and the forced update then brings the
    // layout up to date; rectangles read without it could belong to the old size.
    void Resize(Vector2Int size) {
        Screen::SetSize(size);
        Step();
        Canvas::ForceUpdateCanvases();
    }
    Rect ScreenRectOf(const char* path) {
        Transform* node = hud->transform().Find(path);
        // An ASSERT needs a void function, so a missing node is reported with its path and an
        // empty rectangle is returned.
        EXPECT_NE(node, nullptr) << path;
        return node ? RectTransform::Of(node->gameObject()).ScreenRect() : Rect{};
    }
};

TEST_F(UIScalerTest, AResizedWindowKeepsTheHudInsideAndLegible) {
    auto* scaler = hud->GetComponent<UIScaler>();
    ASSERT_NE(scaler, nullptr);
    ASSERT_EQ(scaler->GetCanvasScaler(), hud->GetComponent<CanvasScaler>());
    ASSERT_NE(scaler->GetAspectRatioFitter(), nullptr);
    struct Case {
        Vector2Int size;
        float match;
        bool legible;  // windows this small are allowed small print
    };
    // A match of 1 scales by height and 0 by width. 1024x768 and 800x600 are both 1.333, narrower
    // than 1.778, so they expect 0.
    for (const Case& c : {Case{{1280, 720}, 1, true}, Case{{1024, 768}, 0, true}, Case{{2560, 1080}, 1, true},
                          Case{{1920, 1080}, 1, true}, Case{{800, 600}, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        Resize(c.size);
        EXPECT_EQ(scaler->GetCanvasScaler()->MatchWidthOrHeight(), c.match);
        const float scale = hud->GetComponent<Canvas>()->ScaleFactor();
        for (const char* part : {"HUD/HeroHp", "HUD/Gems", "HUD/Messages", "HUD/Fps"}) {
            SCOPED_TRACE(part);
            const Rect r = ScreenRectOf(part);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            // The hundredth of a pixel absorbs float rounding in the layout.
            EXPECT_LE(r.x + r.width, static_cast<float>(c.size.x) + 0.01f);
            EXPECT_LE(r.y + r.height, static_cast<float>(c.size.y) + 0.01f);
        }
        // The health and gem numbers stay at least 16 pixels tall.
        for (const char* label : {"HUD/HeroHp/Bar/Label", "HUD/Gems/Count"}) {
            // Leaves only the label loop, so the small window still goes through the overlap
            // checks below.
            if (!c.legible) break;
            const Text* text = hud->transform().Find(label)->gameObject().GetComponent<Text>();
            // Font sizes are in canvas units and the scale turns them into pixels: size 20 at a
            // scale of 0.8 is exactly 16.
            EXPECT_GE(static_cast<float>(text->FontSize()) * scale, 16.f) << label;
        }
        // The health panel and the gem panel never meet.
        EXPECT_LT(ScreenRectOf("HUD/HeroHp").x + ScreenRectOf("HUD/HeroHp").width, ScreenRectOf("HUD/Gems").x);
        // Nor do the panels that share the screen's edges (the speed buff's timer once hid under
        // the recipe guide).
        const char* panels[] = {"HUD/HeroHp", "HUD/SpeedBuff", "HUD/RecipeGuide", "HUD/Gems", "HUD/Buttons", "HUD/SwitchList"};
        // Starting j at i + 1 compares each pair once, 15 pairs for the six panels.
        for (std::size_t i = 0; i < std::size(panels); ++i)
            for (std::size_t j = i + 1; j < std::size(panels); ++j) {
                const Rect a = ScreenRectOf(panels[i]), b = ScreenRectOf(panels[j]);
                // Two rectangles are apart if one ends before the other begins on either axis;
                // touching edges count as apart.
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << panels[i] << " overlaps " << panels[j];
            }
    }
}

TEST_F(UIScalerTest, ASafeAreaShortensTheHudToItsAspect) {
    Screen::SetSize(Vector2Int{2000, 1080});
    Screen::SetSafeArea(Rect{0, 0, 2000, 1000});
    Step();
    const AspectRatioFitter* fitter = hud->GetComponent<UIScaler>()->GetAspectRatioFitter();
    // 80 pixels of height are cut, and half of that comes off the safe height: 1000 - 40 = 960.
    EXPECT_NEAR(fitter->AspectRatio(), 2000.f / 960.f, 1e-4f);
    EXPECT_EQ(fitter->GetAspectMode(), AspectRatioFitter::AspectMode::HeightControlsWidth);
    // The whole screen again once the application has the focus back.
    Screen::SetSafeArea(std::nullopt);
    hud->GetComponent<UIScaler>()->OnApplicationFocus(true);
    // No frame runs after the focus call, so the call itself must refit the HUD, to 2000 / 1080 =
    // 1.852.
    EXPECT_NEAR(fitter->AspectRatio(), 2000.f / 1080.f, 1e-4f);
}

}  // namespace
