// The shop window in the running game: its three sections 1100 units apart, the glide between
// them, the page dragged by hand, and the shop button's first-visit alarm.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Game.h"
#include "game/ui/shop/ShopButton.h"
#include "tests/game/ui/shop/ShopSession.h"

namespace {

// Runs in the full game from ShopSession. The tests open the shop at a section, step frames by
// hand and compare the index the window reports with the height its page really has.
class ShopWindowTest : public ShopSession {
protected:
    // Section n rests at n * WindowHeight, so dividing this by the height gives a fractional index
    // comparable with CurrentIndex().
    static float PageY() { return Shop().Scroller()->Content()->AnchoredPosition().y; }
    static ShopButton* HudShopButton() { return Scene::Active().FindObjectOfType<ShopButton>(true); }
};

// From 0 to 2 the press gives 0.4, then each frame covers a fifth of the rest: 0.72, 0.976, 1.181,
// 1.345, 1.476, 1.581. The rest is then 0.419, under half a section, so the loop ends and the next
// frame lands on 2.
TEST_F(ShopWindowTest, ANavigationButtonGlidesAFifthOfTheWayEachFrameAndSnapsWithinHalfASection) {
    ShopWindow::Open(ShopWindow::MaterialSection);
    session->StepFrames(2);
    ASSERT_TRUE(ShopOpen());
    ASSERT_FLOAT_EQ(PageY(), 0);
    const std::vector<Button*> navigation = Shop().NavigationButtons();
    ASSERT_EQ(navigation.size(), 3u);
    ASSERT_TRUE(navigation[2]->Press());

    // The first fifth is taken at the press, then one more every frame.
    float expected = 0.4f;
    EXPECT_NEAR(Shop().CurrentIndex(), expected, 1e-4f);
    int frames = 0;
    while (std::abs(expected - 2) > 0.5f) {
        expected += (2 - expected) * 0.2f;
        session->StepFrames(1);
        ++frames;
        EXPECT_NEAR(Shop().CurrentIndex(), expected, 1e-4f) << "frame " << frames;
        EXPECT_NEAR(PageY(), expected * ShopWindow::WindowHeight, 0.1f);
    }
    // Coming within half a section does not end the glide by itself; the snap takes one more
    // frame.
    EXPECT_TRUE(Shop().IsScrolling());
    session->StepFrames(1);
    EXPECT_FLOAT_EQ(Shop().CurrentIndex(), 2) << "snapped within half a section";
    EXPECT_FLOAT_EQ(PageY(), 2 * ShopWindow::WindowHeight);
    EXPECT_FALSE(Shop().IsScrolling());
    EXPECT_TRUE(Game::Pause()) << "the glide runs while the shop pauses the game";

    ASSERT_TRUE(navigation[1]->Press());
    session->StepFrames(30);
    EXPECT_FLOAT_EQ(PageY(), ShopWindow::WindowHeight);
}

TEST_F(ShopWindowTest, AGlideStartsFromWhereThePlayerLeftThePage) {
    ShopWindow::Open(ShopWindow::MaterialSection);
    session->StepFrames(30);
    ScrollRect& scroll = *Shop().Scroller();
    // The page dragged to the middle of the skin section.
    scroll.SetVerticalNormalizedPosition(0.5f);
    session->StepFrames(1);
    const float dragged = PageY() / ShopWindow::WindowHeight;
    // A page still at 0 would make the glide below start like one from the top (0.4), and the test
    // would prove nothing.
    ASSERT_GT(dragged, 0.1f);
    EXPECT_NEAR(Shop().CurrentIndex(), dragged, 1e-4f);

    Shop().UpdateScroll(ShopWindow::GemsSection);
    // From a dragged index d the first step gives 0.8 * d + 0.4.
    EXPECT_NEAR(Shop().CurrentIndex(), dragged + (2 - dragged) * 0.2f, 1e-4f);
}

TEST_F(ShopWindowTest, TheShopButtonPulsesOnlyUntilTheFirstVisit) {
    ASSERT_NE(HudShopButton(), nullptr);
    EXPECT_TRUE(HudShopButton()->IsAlarm()) << "a fresh game asks for a first visit";
    ShopWindow::Open(ShopWindow::SkinSection);
    session->StepFrames(2);
    EXPECT_FALSE(HudShopButton()->IsAlarm());

    Restart();
    // The game was rebuilt from the same data folder, so the visit has to come from what was saved
    // there.
    EXPECT_FALSE(HudShopButton()->IsAlarm());
}

TEST_F(ShopWindowTest, ClosingTheShopResumesTheGame) {
    ShopWindow::Open(ShopWindow::GemsSection);
    session->StepFrames(2);
    ASSERT_TRUE(Game::Pause());
    CloseShop();
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(Game::Pause());
    EXPECT_TRUE(UIEventListener::Instance()->Queue().empty());
}

}  // namespace
