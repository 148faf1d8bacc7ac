// The heal boost on the shipped HUD with a hero from the shipped definition.

#include "game/rewards/HealerLoader.h"

#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class HealerLoaderTest : public RewardsFixture {
protected:
    Button& HealButton() const { return *hud->healBtn.Get(); }
    bool LabelShown() const { return hud->healTimerLabel.Get()->gameObject().ActiveSelf(); }
    std::string Label() const { return hud->healTimerLabel.Get()->GetText(); }
    bool ArrowShown() const { return hud->healArrow.Get()->ActiveSelf(); }
    // The button's state shows as a tint on its target graphic: black while cooling down, white
    // when ready.
    Color ButtonColor() const { return HealButton().TargetGraphic()->GetColor(); }
};

// The label drops the fraction of a second, so a cooldown of thirty seconds already reads 29 after
// the first frames.
TEST_F(HealerLoaderTest, TheButtonShowsWithAHeroAndCoolsDownForThirtySecondsFromTheStart) {
    Step();
    EXPECT_FALSE(HealButton().gameObject().ActiveSelf()) << "no hero yet";
    SpawnHero();
    EXPECT_TRUE(HealButton().gameObject().ActiveSelf());
    EXPECT_FALSE(HealButton().Interactable());
    EXPECT_EQ(ButtonColor(), Color::Black());
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), "29");

    // Less than one frame of time is left, so a single step ends the cooldown.
    healer->SetTimer(0.01f);
    Step();
    EXPECT_TRUE(HealButton().Interactable());
    EXPECT_EQ(ButtonColor(), Color::White());
    EXPECT_FALSE(LabelShown());
    EXPECT_FALSE(ArrowShown()) << "the hero is at full health";
}

TEST_F(HealerLoaderTest, AHealRestoresHealthAndRestartsTheCooldownWhichAnOpenWindowHolds) {
    VexCore::Person* hero = SpawnHero();
    healer->SetTimer(0);
    SetHealth(*hero, 0.8f);
    Step();
    EXPECT_TRUE(ArrowShown()) << "ready, and the hero is hurt";
    LogCapture log;
    ASSERT_TRUE(HealButton().Press());
    EXPECT_TRUE(log.Has(LogType::Info, "heal button clicked"));
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(TextAt("VideoDialog/Message"), "Wanna heal?");
    TakeOffer();
    EXPECT_TRUE(hero->FullHp());
    Step();
    EXPECT_EQ(Label(), "29");
    EXPECT_FALSE(HealButton().Interactable());

    // Another window pauses the game: the number stands still.
    const float before = healer->Timer();
    // The cooldown counts play time: 120 frames under an open window leave it untouched, and 60
    // frames after closing take a second off, from 29 to 28.
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    Step(120);
    EXPECT_FLOAT_EQ(healer->Timer(), before);
    CloseTop();
    Step(60);
    EXPECT_EQ(Label(), "28");
}

TEST_F(HealerLoaderTest, PressingHealAtFullHealthOpensNoOffer) {
    SpawnHero();
    healer->SetTimer(0);
    Step();
    // Called on the service directly, so the check for full health has to lie behind Heal and not
    // just in the button's state.
    healer->Heal();
    EXPECT_FALSE(OfferShown());
}

TEST_F(HealerLoaderTest, FallingToHalfHealthOffersAHealOnceUntilTheNextHeal) {
    VexCore::Person* hero = SpawnHero();
    SetHealth(*hero, 0.6f);
    Step(3);
    EXPECT_FALSE(OfferShown());
    SetHealth(*hero, 0.5f);
    Step();
    ASSERT_TRUE(OfferShown()) << "the offer does not wait for the cooldown";
    Offer()->Close();
    SetHealth(*hero, 0.3f);
    Step(3);
    EXPECT_FALSE(OfferShown()) << "offered once";

    // Heals without the offer and the clip, so the rearming is tested on its own.
    healer->HealAction(*hero);
    SetHealth(*hero, 0.4f);
    Step();
    EXPECT_TRUE(OfferShown()) << "a heal arms it again";
}

TEST_F(HealerLoaderTest, AHealSkippedOrNotLoadedHealsNothing) {
    VexCore::Person* hero = SpawnHero();
    SetHealth(*hero, 0.4f);
    Step();
    ASSERT_TRUE(OfferShown());
    ASSERT_TRUE(Offer()->Confirm());
    // The overlay may take some frames to open after the confirmation, so Skip waits for it.
    StepUntil([&] { return Overlay()->IsShowing(); }, 10);
    Overlay()->Skip();
    Step(2);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(hero->FullHp());
    // The bound is loose because StepUntil may take a varying number of frames.
    EXPECT_GT(healer->Timer(), 25) << "no heal, no new cooldown, but the start's still runs";
}

}  // namespace
