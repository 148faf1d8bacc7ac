/*
 * Plays videos on the overlay of the game's window layer and checks which callbacks of a request
 * run, and in what order. Each request writes its name with every callback into one shared list,
 * so a request that was turned away shows up by its absence. The countdown text is checked
 * separately, without playing anything.
 */
#include "game/ui/dialogs/RewardedVideoOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/dialogs/ShowRequest.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

namespace {

class RewardedVideoOverlayTest : public WindowLayerFixture {
protected:
    // The constructor takes the callbacks as reload, reward, closed, while a watched video calls
    // them as reward, closed, reload.
    std::shared_ptr<ShowRequest> Request(const std::string& name) {
        return std::make_shared<ShowRequest>([this, name] { heard.push_back(name + " reload"); },
                                             [this, name] { heard.push_back(name + " reward"); },
                                             [this, name] { heard.push_back(name + " closed"); }, name);
    }
    RewardedVideoOverlay* Video() const { return Find<RewardedVideoOverlay>("VideoOverlay"); }

    std::vector<std::string> heard;
};

TEST_F(RewardedVideoOverlayTest, OneVideoAtATimeAndNoneWithoutALoadedVideo) {
    Video()->ShowVideo(Request("first"));
    Video()->ShowVideo(Request("second"));  // dropped: the first one plays
    EXPECT_TRUE(Shown("VideoOverlay/Panel"));
    // Nobody presses anything, so the clip runs to its own end and pays.
    StepUntil([&] { return !Video()->IsShowing(); });
    EXPECT_EQ(heard, (std::vector<std::string>{"first reward", "first closed", "first reload"}));
    EXPECT_FALSE(Shown("VideoOverlay/Panel"));

    Video()->SetFailToLoad(true);
    Video()->ShowVideo(Request("third"));
    EXPECT_FALSE(Video()->IsShowing());
    // Still the three entries of the first video: a request that finds no loaded video gets no
    // callback at all, not even the closing one.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(RewardedVideoOverlayTest, CountsDownInWholeSecondsRoundedUp) {
    EXPECT_EQ(RewardedVideoOverlay::CountdownLine(5), "Reward in 5");
    // Any started second counts as a whole one, so 4.01 reads 5, and a time below zero reads 0.
    EXPECT_EQ(RewardedVideoOverlay::CountdownLine(4.01f), "Reward in 5");
    EXPECT_EQ(RewardedVideoOverlay::CountdownLine(0.2f), "Reward in 1");
    EXPECT_EQ(RewardedVideoOverlay::CountdownLine(-1), "Reward in 0");
}

}  // namespace
