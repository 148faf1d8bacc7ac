// The run in the running game, on the shipped hero base: what a death, a revive, a skin change
// and the way home do to the level, the hero and the stored run.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/entities/UnitModel.h"
#include "game/frame/EventManager.h"
#include "game/frame/Game.h"
#include "game/frame/PrefsKeys.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/levels/DungeonController.h"
#include "game/levels/LevelHolder.h"
#include "game/levels/LevelTool.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/Loot.h"
#include "game/world/ModelTool.h"
#include "tests/app/HeroBaseSession.h"

namespace {

class RunSessionTest : public HeroBaseSession {
protected:
    DungeonController& Run() {
        GameObject* level = LevelTool::Instance()->CurrentLevelObject();
        EXPECT_NE(level, nullptr);
        DungeonController* run = level ? level->GetComponent<DungeonController>() : nullptr;
        EXPECT_NE(run, nullptr);
        return *run;
    }
    int Carried(const std::string& item) {
        int count = 0;
        for (const auto& held : ModelTool::Instance()->HeroModel()->inventory->items)
            if (held->Data() && held->Data()->name == item) count += held->stack;
        return count;
    }
    // Kills an actor through its health and lets the blow land.
    void Fell(VexCore::Person& person) {
        person.AddSelfDamage(static_cast<float>(person.statusList.CurrentHp()));
        session->StepFrames(2);
    }
};

TEST_F(RunSessionTest, ReturningHomeLeavesOneFreshLevelWithoutTheOldLoot) {
    ModelTool::Instance()->HeroModel()->inventory->addItem(GoFabric::Instance()->CreateItem("WoodData", 4, -1, false));
    Loot* loot = GoFabric::Instance()->createLoot(GoFabric::Instance()->CreateItem("GelData", 1, -1, false), Hero().transform());
    const Ref<GameObject> dropped = &loot->gameObject();
    ASSERT_EQ(dropped->transform().Parent(), LevelHolder::Root());
    const Ref<GameObject> oldLevel = LevelTool::Instance()->CurrentLevelObject();
    PrefsKeys::Int(PrefKey::currentHpHero).Set(5);
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    ASSERT_TRUE(Game::Pause());

    LevelTool::Instance()->ReturnToHeroBase();
    LevelTool::Instance()->ReturnToHeroBase();

    EXPECT_EQ(LevelHolder::Root()->ChildCount(), 1);
    EXPECT_FALSE(dropped) << "the loot went with its level";
    EXPECT_FALSE(oldLevel);
    EXPECT_EQ(LevelTool::Instance()->CurrentLevel(), LevelId::HeroBase);
    EXPECT_TRUE(UIEventListener::Instance()->Queue().empty());
    EXPECT_FALSE(Game::Pause());
    EXPECT_EQ(PrefsKeys::Int(PrefKey::currentLevelIndex).Get(), 1);
    EXPECT_FALSE(PrefsKeys::Int(PrefKey::currentHpHero).Has());

    Seconds(1);
    // A new run with a new hero at full health, which still carries what it had.
    EXPECT_EQ(Run().State(), RunState::Alive);
    EXPECT_EQ(Hero().statusList.CurrentHp(), Hero().statusList.MaxHp());
    EXPECT_EQ(Carried("WoodData"), 4);
}

TEST_F(RunSessionTest, OnlyActorsThatCanMoveCountAsKills) {
    const Vector2 near = Feet(Hero()) + Vector2{0, 6};
    struct Case {
        const char* definition;
        int kills;
    };
    const Case cases[] = {{"TreeData", 0}, {"StoneData", 0}, {"SlimeData", 1}, {"GrasshopperData", 1}};
    int expected = Run().Kills();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        Fell(Spawn(c.definition, near));
        expected += c.kills;
        EXPECT_EQ(Run().Kills(), expected);
    }
}

// The offer is made after the death clip, and taking it brings the hero back where it fell,
// healthy, with the run's time going on.
TEST_F(RunSessionTest, ARevivedHeroComesBackWhereItFell) {
    const Vector2 fell = Feet(Hero()) + Vector2{3, 0};
    Place(Hero(), fell);
    session->StepFrames(1);
    Fell(Hero());
    EXPECT_EQ(Run().State(), RunState::Dying);
    EXPECT_FALSE(UIEventListener::HasOpenedWindow(WindowId::BuyDialog)) << "not before the death clip ends";
    Seconds(3);
    ASSERT_EQ(Run().State(), RunState::Offer);
    ASSERT_TRUE(UIEventListener::HasOpenedWindow(WindowId::BuyDialog));
    const float time = Run().AliveTime();

    UIEventListener::Instance()->TopWindow()->Confirm();
    session->StepFrames(2);
    EXPECT_EQ(Run().State(), RunState::Alive);
    EXPECT_NEAR(Feet(Hero()).x, fell.x, 0.2f);
    EXPECT_NEAR(Feet(Hero()).y, fell.y, 0.2f);
    EXPECT_EQ(Hero().statusList.CurrentHp(), Hero().statusList.MaxHp());
    EXPECT_EQ(Run().Counter().Used(), 1);
    EXPECT_GE(Run().AliveTime(), time);
}

// A skin change goes through a death of the hero that shows nothing and keeps the hero's
// health, its place and the revives.
TEST_F(RunSessionTest, ASkinChangeRespawnsTheHeroWithoutAWindow) {
    const Vector2 at = Feet(Hero()) + Vector2{0, 2};
    Place(Hero(), at);
    Hero().statusList.SetCurrentHp(20);
    session->StepFrames(1);
    const Ref<VexCore::Person> before = &Hero();
    EventManager::TriggerEvent(Events::SkinChanged{});
    Seconds(5);
    ASSERT_NE(PlayerController::Instance()->Person(), nullptr);
    EXPECT_NE(PlayerController::Instance()->Person(), before.Get());
    EXPECT_TRUE(UIEventListener::Instance()->Queue().empty());
    EXPECT_EQ(Run().State(), RunState::Alive);
    EXPECT_EQ(Hero().statusList.CurrentHp(), 20);
    EXPECT_NEAR(Feet(Hero()).x, at.x, 0.2f);
    EXPECT_NEAR(Feet(Hero()).y, at.y, 0.2f);
    EXPECT_EQ(Run().Counter().Used(), 0);
}

// The end of a run keeps the best survival time, never a shorter one.
TEST_F(RunSessionTest, TheBestSurvivalTimeStaysAfterAShorterRun) {
    // The old run stores itself as its level goes; the new one reads the store at its first frame.
    LevelTool::Instance()->ReturnToHeroBase();
    PrefsKeys::Float(PrefKey::maxAliveTime).Set(300);
    PrefsKeys::Float(PrefKey::aliveTime).Set(120);
    PrefsKeys::Int(PrefKey::revive).Set(2);
    session->StepFrames(2);
    ASSERT_NEAR(Run().AliveTime(), 120, 0.1f);
    Run().FullDie();
    EXPECT_FLOAT_EQ(PrefsKeys::Float(PrefKey::maxAliveTime).Get(), 300);
    EXPECT_EQ(PrefsKeys::Int(PrefKey::revive).Get(), 0);
    session->StepFrames(2);
    EXPECT_NEAR(Run().AliveTime(), 0, 0.1f);

    LevelTool::Instance()->ReturnToHeroBase();
    PrefsKeys::Float(PrefKey::aliveTime).Set(450);
    session->StepFrames(2);
    Run().FullDie();
    EXPECT_NEAR(PrefsKeys::Float(PrefKey::maxAliveTime).Get(), 450, 0.1f);
}

}  // namespace
