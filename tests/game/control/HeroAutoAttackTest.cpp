// The hero's automatic attack in the real game: every service started by the resolver over the
// shipped catalogue, the hero and a slime made by the factory from their definitions, the hero
// wielding the weapon its definition equips.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/InputState.h"
#include "game/GameComponents.h"
#include "game/combat/Weapon.h"
#include "game/control/Joystic.h"
#include "game/control/MainCamera.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/entities/PersonConst.h"
#include "game/frame/ToolsResolver.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/Database.h"
#include "game/world/GoFabric.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

class HeroAutoAttackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameComponents();
        // The game's own camera: actors out of its sight are switched off.
        TemplateLibrary::Default().Instantiate("scene/MainCamera");
        GameObject::Create("Database")->AddComponent<Database>();
        const ToolsResolver* resolver = GameObject::Create("ToolsResolver")->AddComponent<ToolsResolver>();
        ASSERT_EQ(resolver->StartupFailure(), "");
        Step();

        hero = GoFabric::Instance()->createPerson<Person>(PersonConst::HeroData, nullptr);
        ASSERT_NE(hero, nullptr);
        // Nothing may hurt the hero here, so that only its own attacks count.
        hero->immortal = true;
        Step();
        ASSERT_NE(hero->GetWeapon(), nullptr) << "the hero's definition equips a weapon";
        hero->GetWeapon()->OnUse.Add([this] { ++uses; });
        range = hero->statusList.AtkDst();
        ASSERT_GT(range, 0);
    }
    void TearDown() override {
        GetScene().Clear();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        MainCamera::ResetForTests();
        ConstantsFiller::ClearConstants();
        EngineFixture::TearDown();
    }

    // A slime that stands still at `distance` to the right of the hero.
    Person* Slime(float distance) {
        Person* slime = GoFabric::Instance()->createPerson<Person>(PersonConst::SlimeData, nullptr);
        slime->SetPosition(hero->transform().Position() + Vector3{distance, 0, 0});
        slime->statusList.SetValueOrCreateStatus(StatusType::spd, 0);
        return slime;
    }

    Person* hero = nullptr;
    float range = 0;
    int uses = 0;
};

TEST_F(HeroAutoAttackTest, AStandingHeroAttacksAMonsterWithinReach) {
    Person* slime = Slime(range * 0.5f);
    Step(180);
    EXPECT_GE(uses, 2);
    EXPECT_LT(slime->statusList.CurrentHp(), slime->statusList.MaxHp());
    EXPECT_FALSE(hero->IsFlip()) << "it turned to the slime on its right";
}

TEST_F(HeroAutoAttackTest, AMonsterOutOfReachIsNotAttacked) {
    Person* slime = Slime(range + 2);
    Step(180);
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(slime->statusList.CurrentHp(), slime->statusList.MaxHp());
}

TEST_F(HeroAutoAttackTest, WhileTheJoystickIsHeldTheHeroDoesNotAttack) {
    GameObject::Create("Joystic")->AddComponent<Joystic>();
    // Pinned to the spot, so that only the held joystick can keep it from attacking.
    hero->SetCanMove(false);
    Person* slime = Slime(range * 0.5f);
    InputState& input = engine->GetInput();
    input.TouchDown(0, {640, 360});
    Step();
    input.TouchMove(0, {640, 420});
    Step(180);
    ASSERT_TRUE(hero->IsMoving());
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(slime->statusList.CurrentHp(), slime->statusList.MaxHp());

    // Letting go resumes the attacks.
    input.TouchUp(0, {640, 420});
    Step(180);
    EXPECT_GE(uses, 1);
}

TEST_F(HeroAutoAttackTest, TheHeroFromTheCatalogueIsUnderThePlayersControl) {
    ASSERT_NE(PlayerController::Instance(), nullptr);
    EXPECT_EQ(PlayerController::Instance()->Person(), hero);
    EXPECT_FALSE(hero->canDropLoot);
}

}  // namespace
