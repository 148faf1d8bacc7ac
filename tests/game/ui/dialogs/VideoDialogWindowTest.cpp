// The video offer over the real reward stack: the video manager, the ad slot and the local video
// service with the window layer's overlay.

#include "game/ui/dialogs/VideoDialogWindow.h"

#include <gtest/gtest.h>

#include "game/ui/windows/AllStatsUI.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

// Opens offers whose reward just counts, so a test can tell one payment from none or two. The
// tests answer the offer, step frames until the overlay appears, and then let the video end in
// different ways.
class VideoDialogWindowTest : public RewardsFixture {
protected:
    void Open() {
        VideoDialogWindow::Show("Heal for a video?", "carried", [this] { ++rewarded; }, "healer_reward");
    }
    std::string YesCaption() const { return TextAt("VideoDialog/Yes/Label"); }

    int rewarded = 0;
};

TEST_F(VideoDialogWindowTest, AVideoWatchedToItsEndPaysOnceAndClosesTheOfferAFrameLater) {
    Open();
    EXPECT_EQ(TextAt("VideoDialog/Message"), "Heal for a video?");
    EXPECT_EQ(YesCaption(), "Yes");
    EXPECT_EQ(Offer()->RewardId(), "healer_reward");
    ASSERT_TRUE(Offer()->Confirm());
    // The overlay is awaited over several frames, because the video may not start in the same
    // frame as the answer.
    StepUntil([&] { return Overlay()->IsShowing(); }, 10);
    ASSERT_TRUE(Overlay()->IsShowing());
    EXPECT_EQ(ads->Reward()->CurrentRequest()->GetId(), "healer_reward");

    // The countdown runs while the game is paused behind it.
    StepUntil([&] { return !Overlay()->IsShowing(); }, 120);
    // The overlay is already gone here, but the payment is still queued and the offer is still
    // open. The next frame does both: it pays and closes the offer.
    EXPECT_EQ(rewarded, 0) << "the reward waits for the dispatcher";
    EXPECT_TRUE(OfferShown());
    Step();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(windows->Queue().empty());
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 1);
}

TEST_F(VideoDialogWindowTest, ASkippedOrBrokenOffVideoPaysNothingAndClosesTheOffer) {
    // The counter is not reset between the passes, so a payment in the first would also fail the
    // second. Opening the offer again also shows that a skipped video does not block the next
    // request.
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "broken off");
        Open();
        Offer()->YesButton()->Press();
        StepUntil([&] { return Overlay()->IsShowing(); }, 10);
        if (skip) Find<Button>("VideoOverlay/Panel/Skip")->Press();
        else Overlay()->Fail();
        Step(2);
        EXPECT_EQ(rewarded, 0);
        EXPECT_FALSE(OfferShown());
        // Neither ending counts as a watched video, unlike the full run, which brings this number
        // to 1.
        EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 0);
    }
}

TEST_F(VideoDialogWindowTest, ASlowLoadMakesTheOfferWaitThenPlays) {
    // With a load of one second, two frames after the press are still well inside the loading
    // time. The offer must show the waiting caption and keep its button disabled until then.
    LocalAd().SetSettings({.clipSeconds = 1, .loadSeconds = 1, .failToLoad = false});
    Open();
    Offer()->YesButton()->Press();
    Step(2);
    EXPECT_EQ(YesCaption(), "wait...");
    EXPECT_FALSE(Offer()->YesButton()->Interactable());
    EXPECT_FALSE(Overlay()->IsShowing());
    StepUntil([&] { return Overlay()->IsShowing(); }, 90);
    EXPECT_TRUE(Overlay()->IsShowing());
    // The caption is back to its normal text as soon as the video plays, although the offer is
    // still open behind it.
    EXPECT_EQ(YesCaption(), "Yes");
}

TEST_F(VideoDialogWindowTest, AFailedLoadSaysSoPaysNothingAndTheOfferCanBeDeclined) {
    LocalAd().SetSettings({.clipSeconds = 1, .loadSeconds = 0, .failToLoad = true});
    int declined = 0;
    // Shown directly instead of through Open, because this test needs an action for declining.
    UIEventListener::ShowWindow(WindowId::VideoDialog,
                                Events::WindowParams::VideoDialogWindow{.VideoAction = [this] { ++rewarded; },
                                                                        .NoAction = [&] { ++declined; },
                                                                        .FreeDialogText = "Speed for a video?"},
                                true);
    ASSERT_TRUE(Offer()->Confirm());
    Step(3);
    EXPECT_FALSE(Overlay()->IsShowing());
    EXPECT_EQ(YesCaption(), "NO VIDEO");
    EXPECT_TRUE(Offer()->YesButton()->Interactable()) << "it may be asked again";
    EXPECT_TRUE(OfferShown());
    Offer()->Close();
    // Exactly one refusal, from closing the offer: the failed load by itself neither declines nor
    // pays.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(windows->Queue().empty());
}

}  // namespace
