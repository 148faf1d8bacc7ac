/*
 * Checks that the HUD's health display and gem counter follow whichever hero was attached last
 * through GoFabric. Each test spawns a hero, attaches it, changes its status list or inventory and
 * reads the label and the bar back. Changes made directly to the status list must show at once,
 * while damage from Hit is read after a Step.
 */
#include "game/ui/hud/HeroHpUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/HUD.h"
#include "game/world/GoFabric.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

class HeroHpUITest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        hudParts = hud->GetComponentInChildren<HUD>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(hudParts, nullptr);
        health = hudParts->heroHpUi.Get();
        ASSERT_NE(health, nullptr);
    }
    Person* Hero(float maxHp) {
        Person* hero = Spawn(MakeData("Hero", {{StatusType::hp, maxHp}, {StatusType::team, 1}}, {PersonType::hero}));
        Step();
        return hero;
    }
    std::string Label() const { return health->CountLabel()->GetText(); }
    float Bar() const { return health->GetSlider()->Value(); }

    HUD* hudParts = nullptr;
    HeroHpUI* health = nullptr;
};

TEST_F(HeroHpUITest, ShowsTheHeroesHealthAsALabelAndABar) {
    Person* hero = Hero(120);
    GoFabric::Instance()->AttachHeroUi(*hero);
    EXPECT_EQ(Label(), "120 / 120");
    EXPECT_FLOAT_EQ(Bar(), 1);
    hero->statusList.SetCurrentHp(35);
    EXPECT_EQ(Label(), "35 / 120");
    EXPECT_NEAR(Bar(), 0.2917f, 1e-4f);
    // A damage step, and a new maximum from an added status.
    hero->statusList.Hit(5, false);
    Step();
    EXPECT_EQ(Label(), "30 / 120");
    hero->statusList.AddStatus(std::make_shared<VexCore::Status>(StatusType::hp, VexCore::Operation::sum, 30));
    // Only the maximum grows, 120 + 30 = 150, and the current 30 stays, so the bar reads 30 / 150
    // = 0.2.
    EXPECT_EQ(Label(), "30 / 150");
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
}

TEST_F(HeroHpUITest, FollowsOnlyTheLastHeroAttached) {
    Person* first = Hero(30);
    GoFabric::Instance()->AttachHeroUi(*first);
    Person* second = Hero(40);
    GoFabric::Instance()->AttachHeroUi(*second);
    EXPECT_EQ(Label(), "40 / 40");
    // The first hero still exists and its health still changes, so a display that had kept
    // listening to it would now show 10.
    first->statusList.SetCurrentHp(10);
    EXPECT_EQ(Label(), "40 / 40");
    second->statusList.SetCurrentHp(20);
    EXPECT_EQ(Label(), "20 / 40");
}

TEST_F(HeroHpUITest, TheGemLabelFollowsTheHeroesInventory) {
    Person* hero = Hero(30);
    hero->InitFromUnitModel(*ModelTool::Instance()->HeroModel());
    GoFabric::Instance()->AttachHeroUi(*hero);
    const Text* gems = hudParts->gemstoneCountLabel.Get();
    EXPECT_EQ(gems->GetText(), "0");
    GoFabric::Instance()->AddItemCountToPlayer(GoFabric::Instance()->GetItemDataByName("GemstoneData"), 12);
    EXPECT_EQ(gems->GetText(), "12");
    // Attached again (a revived hero): one subscription, still counting.
    GoFabric::Instance()->AttachHeroUi(*hero);
    GoFabric::Instance()->AddItemCountToPlayer(GoFabric::Instance()->GetItemDataByName("GemstoneData"), 3);
    EXPECT_EQ(gems->GetText(), "15");
    // A second handler that writes the same total would leave the label at 15, so the number of
    // subscribers is checked as well.
    EXPECT_EQ(hero->inventory->OnChange.Count(), 1u);
}

}  // namespace
