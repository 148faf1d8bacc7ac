// The local rewarded-video service with its overlay in a scene: loads that take time or fail as
// configured, clips that pause the game and its sound, and how a clip ended.

#include "engine/services/LocalRewardedAd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

// Puts a real overlay into the engine's scene and a service beside it whose handlers write one
// word each into `heard`, so a test can compare both which events came and their order. The
// service is not part of the engine here: engine frames alone do not step it, which is why Frames
// does both.
class LocalRewardedAdTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base creates the engine, which must exist before the overlay is built.
        EngineFixture::SetUp();
        // The paths given to the component start at the overlay's own object and must match the
        // names of the children below; Part uses the same paths.
        const nlohmann::json tree = nlohmann::json::parse(R"({"name": "VideoOverlay",
            "components": [{"type": "RewardedVideoOverlay", "panel": "Panel", "countdown": "Panel/Countdown",
                            "skipButton": "Panel/Skip"}],
            "children": [{"name": "Panel", "children": [
                {"name": "Countdown", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "Skip", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]})");
        overlayObject = TemplateLibrary::Build(tree, nullptr, nullptr, "test overlay");
        overlay = overlayObject->GetComponent<RewardedVideoOverlay>();
        ad.SetHandlers({.loaded = [this] { heard.push_back("loaded"); },
                        .failedToLoad = [this](const std::string&) { heard.push_back("failed"); },
                        .opening = [this] { heard.push_back("opening"); },
                        .userEarnedReward = [this] { heard.push_back("reward"); },
                        .closed = [this] { heard.push_back("closed"); }});
        Step();
    }
    // Brings the service to a loaded video. Load only starts the loading; with a load time of 0 a
    // step of no length is enough to finish it. The list is cleared afterwards, so tests see only
    // what showing the video causes.
    void Ready() {
        ad.Load();
        ad.Step(0);
        ASSERT_TRUE(ad.IsLoaded());
        heard.clear();
    }
    // Frames, each also stepping the service as its owner does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            // A clip sets the time scale to 0, so the service is given unscaled time, which keeps
            // running.
            ad.Step(Time::UnscaledDeltaTime());
        }
    }
    Transform* Part(const std::string& path) const { return overlayObject->transform().Find(path); }
    std::string Countdown() const { return Part("Panel/Countdown")->gameObject().GetComponent<Text>()->GetText(); }
    bool PanelShown() const { return Part("Panel")->gameObject().ActiveSelf(); }

    LocalRewardedAd ad{LocalVideoSettings{.clipSeconds = 2, .loadSeconds = 0, .failToLoad = false}};
    // Plain pointers to things living in the scene; they must not be used once a test has
    // destroyed the overlay.
    GameObject* overlayObject = nullptr;
    RewardedVideoOverlay* overlay = nullptr;
    std::vector<std::string> heard;
};

TEST_F(LocalRewardedAdTest, ASlowLoadEndsAfterItsTimeAndAFailingOneFails) {
    // Half a second is 30 frames of 1/60 s.
    ad.SetSettings({.clipSeconds = 2, .loadSeconds = 0.5f, .failToLoad = false});
    ad.Load();
    ad.Load();  // one load at a time
    EXPECT_EQ(ad.GetState(), LocalRewardedAd::State::Loading);
    // 20 frames are about 0.33 s, too early; the 15 that follow bring it to about 0.58 s, past the
    // half second.
    Frames(20);
    EXPECT_FALSE(ad.IsLoaded());
    Frames(15);
    EXPECT_TRUE(ad.IsLoaded());
    // Load was called twice, but the second call joined a load already running, so the event comes
    // once.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
    ad.Load();  // a ready video is kept
    EXPECT_TRUE(ad.IsLoaded());

    LocalRewardedAd failing({.clipSeconds = 2, .loadSeconds = 0, .failToLoad = true});
    bool failed = false;
    RewardedAd::Handlers handlers;
    handlers.failedToLoad = [&](const std::string&) { failed = true; };
    failing.SetHandlers(handlers);
    failing.Load();
    // The load time is 0, so a single step ends the load, here as a failure that leaves the
    // service Empty.
    failing.Step(0.016f);
    EXPECT_TRUE(failed);
    EXPECT_EQ(failing.GetState(), LocalRewardedAd::State::Empty);
}

TEST_F(LocalRewardedAdTest, AClipPlayedToItsEndPaysAndPausesTheGameAndItsSoundMeanwhile) {
    Audio& audio = engine->GetAudio();
    // A volume other than full or silent, so the last check shows that the earlier value comes
    // back after the clip.
    audio.SetMusicVolume(0.8f);
    Time::SetTimeScale(1);
    Ready();
    ad.Show();
    // No frame is stepped between Show and these checks: the event, the panel, the stopped time
    // and the silenced music must all take effect within the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening"}));
    EXPECT_FALSE(ad.IsLoaded()) << "showing consumes the video";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Countdown(), "Reward in 2");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
    // 70 frames are about 1.17 s, leaving 0.83 s, which the countdown rounds up to 1. It moves on
    // although the time scale is 0, so it cannot depend on scaled time.
    Frames(70);
    EXPECT_EQ(Countdown(), "Reward in 1");
    // 130 frames in all are about 2.17 s, past the clip's 2 s. The reward has to be reported
    // before the closing.
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward", "closed"}));
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.8f);
}

TEST_F(LocalRewardedAdTest, SkippedOrBrokenOffClipsCloseWithoutAReward) {
    // Each case is a name for failure messages and a way to end the running clip; the lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*end)(RewardedVideoOverlay&);
    };
    const Case cases[] = {
        {"skip button", [](RewardedVideoOverlay& o) { o.transform().Find("Panel/Skip")->gameObject().GetComponent<Button>()->Press(); }},
        {"broken clip", [](RewardedVideoOverlay& o) { o.Fail(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(1);
        // Showing uses up the video, so each round loads a new one, which also empties the list of
        // events.
        Ready();
        ad.Show();
        // About 0.17 s of a 2 s clip, so it cannot have earned its reward by itself.
        Frames(10);
        c.end(*overlay);
        // Checked straight after the ending call: the clip closes, and time runs again, without
        // waiting for another frame.
        EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(overlay->IsShowing());
    }
}

TEST_F(LocalRewardedAdTest, AClipWhoseOverlayGoesAwayOrIsMissingClosesAndResumesTheGame) {
    Time::SetTimeScale(1);
    Ready();
    ad.Show();
    GameObject::Destroy(overlayObject);
    // The frame carries the destruction through; only then is the service expected to have closed
    // the clip.
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    // No overlay in the scene: the video cannot play and ends at once.
    Ready();
    ad.Show();
    // Opening and closing are still reported as a pair, both within Show, so a caller that waits
    // for the closing is not left hanging. The video is used up all the same.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(ad.GetState(), LocalRewardedAd::State::Empty);
}

TEST_F(LocalRewardedAdTest, OneClipAtATime) {
    bool second = false;
    // Play answers whether the clip was taken. While the first one runs, the second is refused and
    // its callback must stay silent, even after Watch is called on the overlay.
    ASSERT_TRUE(overlay->Play(1, [](VideoOutcome) {}));
    EXPECT_FALSE(overlay->Play(1, [&](VideoOutcome) { second = true; }));
    overlay->Watch();
    EXPECT_FALSE(second);
}

TEST(LocalVideoSettingsTest, ReadsTheConfigurationAndKeepsDefaultsForWhatIsUnusable) {
    const LocalVideoSettings read =
        LocalVideoSettings::FromJson(nlohmann::json::parse(R"({"clipSeconds": 3, "loadSeconds": 1.5, "failToLoad": true})"));
    EXPECT_FLOAT_EQ(read.clipSeconds, 3);
    EXPECT_FLOAT_EQ(read.loadSeconds, 1.5f);
    EXPECT_TRUE(read.failToLoad);
    // A negative length, text instead of a number and a number instead of a boolean are each
    // ignored on their own, giving the defaults 5, 0 and false.
    const LocalVideoSettings odd =
        LocalVideoSettings::FromJson(nlohmann::json::parse(R"({"clipSeconds": -2, "loadSeconds": "slow", "failToLoad": 1})"));
    EXPECT_FLOAT_EQ(odd.clipSeconds, 5);
    EXPECT_FLOAT_EQ(odd.loadSeconds, 0);
    EXPECT_FALSE(odd.failToLoad);
}

TEST(RewardedVideoOverlayTest, CountsDownInWholeSecondsRoundedUp) {
    // Rounding up keeps the line from showing 0 while time remains: 4.01 s reads 5 and 0.2 s reads
    // 1. A time below zero is held at 0.
    const std::pair<float, const char*> cases[] = {{5, "Reward in 5"}, {4.01f, "Reward in 5"}, {0.2f, "Reward in 1"}, {-1, "Reward in 0"}};
    for (const auto& [seconds, line] : cases) EXPECT_EQ(RewardedVideoOverlay::CountdownLine(seconds), line) << seconds;
}

}  // namespace
