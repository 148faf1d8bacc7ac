// The rewarded-video slot over an ad object whose events the test fires, as an advertising
// service would, from the main thread or from a thread of its own.

#include "game/rewards/VideoReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/rewards/LoadRequest.h"
#include "game/rewards/ShowRequest.h"
#include "game/ui/windows/AllStatsUI.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

// Load and Show only count their calls, so nothing happens by itself: a test sets ready and fires
// the stored handlers when it wants the service to answer.
class ScriptedAd final : public RewardedAd {
public:
    void SetHandlers(Handlers h) override { handlers = std::move(h); }
    void Load() override { ++loads; }
    bool IsLoaded() const override { return ready; }
    void Show() override {
        // Showing uses the video up, so a second show needs ready to be set again.
        ready = false;
        ++shows;
    }

    Handlers handlers;
    bool ready = false;
    int loads = 0;
    int shows = 0;
};

class VideoRewardTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto made = std::make_unique<ScriptedAd>();
        // The raw pointer is taken before the move, because the slot owns the ad from the next
        // line on; it can be used only while the slot lives.
        ad = made.get();
        slot = std::make_unique<VideoReward>(std::move(made));
    }

    std::shared_ptr<ShowRequest> Show(const std::string& name) {
        // Each callback adds the request's name and the event to one shared list, so a single
        // comparison shows who was told, what and in which order. The constructor takes reload,
        // reward, closed, which is not the order in which they run.
        return std::make_shared<ShowRequest>([this, name] { heard.push_back(name + " reload"); },
                                             [this, name] { heard.push_back(name + " reward"); },
                                             [this, name] { heard.push_back(name + " closed"); }, name);
    }
    std::shared_ptr<LoadRequest> Load(const std::string& name) {
        return std::make_shared<LoadRequest>([this, name] { heard.push_back(name + " loading"); },
                                             [this, name](bool ok) { heard.push_back(name + (ok ? " loaded" : " failed")); });
    }
    // The ad finished loading and the video plays to its end (or is closed early).
    void PlayThrough(bool watched) {
        // This plays the service's part only: it fires the handlers without asking the slot for a
        // show, so the test decides beforehand which request is in the slot.
        ad->ready = true;
        ad->handlers.opening();
        if (watched) ad->handlers.userEarnedReward();
        ad->handlers.closed();
    }

    ScriptedAd* ad = nullptr;
    std::unique_ptr<VideoReward> slot;
    std::vector<std::string> heard;
};

TEST_F(VideoRewardTest, AWatchedVideoPaysThenClosesAtTheNextDispatcherRunAndCountsOnce) {
    ad->ready = true;
    slot->ShowVideo(Show("gems"));
    EXPECT_EQ(ad->shows, 1);
    ad->handlers.opening();
    ad->handlers.userEarnedReward();
    ad->handlers.closed();
    EXPECT_TRUE(heard.empty()) << "nothing runs inside the service's handlers";
    // The handlers have only queued their work; this step runs it, in the order reward, closed,
    // reload.
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"gems reward", "gems closed", "gems reload"}));
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 1);
    EXPECT_EQ(slot->CurrentRequest(), nullptr);
}

TEST_F(VideoRewardTest, AVideoClosedEarlyPaysNothing) {
    ad->ready = true;
    slot->ShowVideo(Show("skin"));
    // No userEarnedReward comes before the close, so the request still hears closed and reload,
    // but the reward callback and the video count are left out.
    ad->handlers.closed();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"skin closed", "skin reload"}));
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 0);
}

TEST_F(VideoRewardTest, WithoutAReadyVideoAShowDoesNothing) {
    slot->ShowVideo(Show("skin"));
    Step();
    // The slot checks the ad before it shows: Show is never reached, and the request is neither
    // kept nor told anything.
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(slot->CurrentRequest(), nullptr);
}

TEST_F(VideoRewardTest, ALoadHoldsTheSlotUntilItEndsAndALaterLoadIsDropped) {
    slot->LoadVideo(Load("first"));
    slot->LoadVideo(Load("second"));
    EXPECT_EQ(ad->loads, 2) << "the service is asked again; it ignores a load in progress";
    ad->ready = true;
    ad->handlers.loaded();
    Step();
    // The second call asks the ad again but reports "loading" to the request already in the slot,
    // hence "first loading" twice. Nothing of "second" is heard, not even a failure.
    EXPECT_EQ(heard, (std::vector<std::string>{"first loading", "first loading", "first loaded"}));
    EXPECT_EQ(slot->CurrentRequest(), nullptr);

    // With a video ready a load is answered at once and leaves the slot free.
    heard.clear();
    // ready is still true from above, so the answer is "loaded" without a "loading" before it.
    slot->LoadVideo(Load("third"));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"third loaded"}));
    EXPECT_EQ(slot->CurrentRequest(), nullptr);
}

TEST_F(VideoRewardTest, AFailedLoadTellsTheRequestAndFreesTheSlot) {
    slot->LoadVideo(Load("gems"));
    ad->handlers.failedToLoad("no fill");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"gems loading", "gems failed"}));
    EXPECT_EQ(slot->CurrentRequest(), nullptr);
    // Events that find the slot empty reach nobody.
    ad->handlers.userEarnedReward();
    ad->handlers.closed();
    Step();
    // Still the two entries from the failed load: the late reward and close added none.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(VideoRewardTest, AShowThatFindsTheSlotTakenPlaysForTheRequestInIt) {
    slot->LoadVideo(Load("holder"));
    ad->ready = true;
    // The video is ready, but the slot still belongs to "holder", so "late" is not put in its
    // place. A load request has only the loading and loaded callbacks, so the reward and the close
    // that follow add nothing to the list, yet the close empties the slot.
    slot->ShowVideo(Show("late"));
    PlayThrough(true);
    Step();
    // The load request holds the slot: it hears the close, the show request hears nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"holder loading"}));
    EXPECT_EQ(slot->CurrentRequest(), nullptr);
}

TEST_F(VideoRewardTest, EventsFromTheServicesThreadRunOnTheMainThreadInOrder) {
    ad->ready = true;
    slot->ShowVideo(Show("thread"));
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> onMain;
    // This request never enters the slot. Its methods are called directly from the other thread,
    // which shows that the request itself moves its callbacks to the main thread, whatever the
    // slot does with the ad's events.
    auto request = std::make_shared<ShowRequest>(nullptr, [&] { onMain.push_back(std::this_thread::get_id() == main); },
                                                 [&] { onMain.push_back(std::this_thread::get_id() == main); }, "x");
    std::thread service([&] {
        ad->handlers.userEarnedReward();
        ad->handlers.closed();
        request->Reward();
        request->VideoClosed();
    });
    // Joining first means that all four calls are made before the list is read and before Step
    // runs the queue, so the checks do not depend on timing.
    service.join();
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"thread reward", "thread closed", "thread reload"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

}  // namespace
