// The heal spot of the shipped definition, met by the shipped hero through the physics triggers.

#include "game/rewards/Healer.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

// The spot stands three units along x. A test sets health and readiness first and calls WalkIn
// after, since the offer is made when the two meet.
class HealerTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        hero = SpawnHero();
        VexCore::Person* spotPerson = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("HealerData"), nullptr);
        spotPerson->transform().SetPosition({3, 0, 0});
        spot = spotPerson->gameObject().GetComponent<Healer>();
        Step(2);
    }
    void WalkIn() {
        // Setting the position only moves the hero; the steps after it let the physics find the
        // overlap and raise the trigger.
        hero->transform().SetPosition({3, 0.2f, 0});
        Step(3);
    }
    Color ViewColor() const { return spot->transform().Find("view")->gameObject().GetComponent<SpriteRenderer>()->GetColor(); }

    VexCore::Person* hero = nullptr;
    Healer* spot = nullptr;
};

TEST_F(HealerTest, AReadySpotOffersTheHurtHeroAHealThatHealsThroughTheHealBoost) {
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->IsReady());
    SetHealth(*hero, 0.7f);
    WalkIn();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(TextAt("VideoDialog/Message"), "Wanna heal?");
    EXPECT_EQ(Offer()->RewardId(), "healer_reward");
    TakeOffer();
    EXPECT_TRUE(hero->FullHp());
    EXPECT_FLOAT_EQ(healer->Timer(), HealerLoader::TimeMax) << "the boost's cooldown starts again";
}

TEST_F(HealerTest, ASpotThatIsNotReadyIsFadedAndOffersNothing) {
    EXPECT_EQ(ViewColor(), Color::White());
    // SetReady applies the tint itself, so the color is checked without a step.
    spot->SetReady(false);
    EXPECT_EQ(ViewColor(), spot->DisableColor);
    SetHealth(*hero, 0.7f);
    WalkIn();
    EXPECT_FALSE(OfferShown());
}

TEST_F(HealerTest, FreeHealsNeedNoOffer) {
    // The flag is static and outlives the test, so it is set back at the end. The checks between
    // are EXPECT, not ASSERT, so a failed one doesn't return early and leave the flag on for later
    // tests.
    Healer::FreeHeals = true;
    SetHealth(*hero, 0.7f);
    spot->ExecuteHeal(*hero);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(hero->FullHp());
    Healer::FreeHeals = false;
}

}  // namespace
