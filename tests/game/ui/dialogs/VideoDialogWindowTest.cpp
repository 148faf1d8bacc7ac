#include "game/ui/dialogs/VideoDialogWindow.h"

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/ui/dialogs/RewardedVideoOverlay.h"
#include "game/ui/windows/AllStatsUI.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

namespace {

class VideoDialogWindowTest : public WindowLayerFixture {
protected:
    VideoDialogWindow* Dialog() const { return Find<VideoDialogWindow>("VideoDialog"); }
    RewardedVideoOverlay* Video() const { return Find<RewardedVideoOverlay>("VideoOverlay"); }
    void Offer() {
        VideoDialogWindow::Show("Heal for a video?", "carried", [this] { ++rewarded; }, "healer_reward");
    }

    int rewarded = 0;
};

TEST_F(VideoDialogWindowTest, AVideoWatchedToItsEndPaysOnceAndClosesTheOffer) {
    Offer();
    EXPECT_EQ(TextAt("VideoDialog/Message"), "Heal for a video?");
    EXPECT_EQ(TextAt("VideoDialog/Yes/Label"), "Yes");
    EXPECT_EQ(Dialog()->RewardId(), "healer_reward");
    ASSERT_TRUE(Dialog()->Confirm());
    ASSERT_TRUE(Video()->IsShowing());
    EXPECT_EQ(TextAt("VideoOverlay/Panel/Countdown"), "Reward in 5");

    // The countdown runs while the game is paused behind it.
    Step(60);
    EXPECT_EQ(TextAt("VideoOverlay/Panel/Countdown"), "Reward in 4");
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(Shown("VideoDialog"));
    StepUntil([&] { return !Video()->IsShowing(); });
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(Shown("VideoDialog"));
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 1);
}

TEST_F(VideoDialogWindowTest, ASkippedVideoPaysNothing) {
    Offer();
    Dialog()->YesButton()->Press();
    Step(30);
    Find<Button>("VideoOverlay/Panel/Skip")->Press();
    EXPECT_FALSE(Video()->IsShowing());
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(Shown("VideoDialog"));
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 0);
}

TEST_F(VideoDialogWindowTest, WithoutAVideoTheOfferCannotBeTakenButCanBeDeclined) {
    Video()->SetFailToLoad(true);
    int declined = 0;
    UIEventListener::ShowWindow(WindowId::VideoDialog,
                                Events::WindowParams::VideoDialogWindow{.VideoAction = [this] { ++rewarded; },
                                                                        .NoAction = [&] { ++declined; },
                                                                        .FreeDialogText = "Speed for a video?"},
                                true);
    EXPECT_FALSE(Dialog()->Confirm());
    EXPECT_FALSE(Video()->IsShowing());
    Dialog()->Close();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(windows->Queue().empty());
}

}  // namespace
