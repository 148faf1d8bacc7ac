// The bot through the windows that open by themselves, on the shipped hero base: it takes every
// revive the run offers through the offer's button, then goes home with the death window's, and
// its summary counts the deaths, the revives and the runs; the heal offer that opens at half health
// is taken too, so that it never leaves the game paused under the bot.

#include "app/AutoplayBot.h"

#include <gtest/gtest.h>

#include "game/levels/DungeonController.h"
#include "game/levels/LevelTool.h"
#include "game/ui/windows/UIEventListener.h"
#include "tests/app/HeroBaseSession.h"

namespace {

class AutoplayBotTest : public HeroBaseSession {
protected:
    // Frames with the bot at the controls, as a headless autoplay run steps them.
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
            bot->BeforeFrame();
            session->StepFrames(1);
        }
    }
    DungeonController& Run() { return *LevelTool::Instance()->CurrentLevelObject()->GetComponent<DungeonController>(); }

    void SetUp() override {
        HeroBaseSession::SetUp();
        bot = std::make_unique<AutoplayBot>(Input());
    }
    void TearDown() override {
        bot.reset();
        HeroBaseSession::TearDown();
    }

    std::unique_ptr<AutoplayBot> bot;
};

TEST_F(AutoplayBotTest, SurvivesThroughTheRevivesThenGoesHome) {
    for (int death = 1; death <= 4; ++death) {
        SCOPED_TRACE(death);
        Hero().AddSelfDamage(static_cast<float>(Hero().statusList.CurrentHp()));
        Play(4);
        ASSERT_EQ(Run().State(), RunState::Alive);
        ASSERT_NE(PlayerController::Instance()->Person(), nullptr);
        EXPECT_FALSE(Hero().IsDie());
    }
    const AutoplayBot::Summary summary = bot->Result();
    EXPECT_EQ(summary.heroDeaths, 4);
    EXPECT_EQ(summary.revives, 3);
    EXPECT_EQ(summary.runs, 2);
    // The new run has all its revives again.
    EXPECT_EQ(Run().Counter().Used(), 0);
    EXPECT_NE(bot->SummaryText(0, 0).find("runs: 2, revives taken: 3"), std::string::npos);
}

TEST_F(AutoplayBotTest, TakesTheHealOfferThatOpensAtHalfHealthAndPlaysOn) {
    // Past the heal's first cooldown, so that the offer's video can play at once. The slimes by
    // the camp may have brought the hero to half health by then, which opens the offer already.
    Play(31);
    if (!UIEventListener::HasOpenedWindow(WindowId::VideoDialog)) {
        ASSERT_TRUE(UIEventListener::Instance()->Queue().empty());
        Hero().statusList.SetCurrentHp(Hero().statusList.MaxHp() / 3);
        Play(1);
    }
    ASSERT_TRUE(UIEventListener::HasOpenedWindow(WindowId::VideoDialog)) << "the offer opens by itself";
    // The clip runs on unscaled time, the game stands still meanwhile. The hero is whole the
    // moment the offer closes (what the world does to it afterwards is another matter).
    for (int frame = 0; frame < 8 * FramesPerSecond && UIEventListener::HasOpenedWindow(WindowId::VideoDialog); ++frame) {
        bot->BeforeFrame();
        session->StepFrames(1);
    }
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::VideoDialog));
    EXPECT_TRUE(UIEventListener::Instance()->Queue().empty());
    EXPECT_EQ(Hero().statusList.CurrentHp(), Hero().statusList.MaxHp());
    Play(2);
    EXPECT_TRUE(UIEventListener::Instance()->Queue().empty());
}

}  // namespace
