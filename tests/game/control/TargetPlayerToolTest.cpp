// The player's view bound to each new hero: a camera holder with its follow rig built from a
// template, the binding service registered in a real tool box, and actors raising their real
// born and death records.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderComponents.h"
#include "game/combat/AttackDistanceIndicator.h"
#include "game/control/CameraZoom.h"
#include "game/control/ControlComponents.h"
#include "game/control/MainCamera.h"
#include "game/control/TargetPlayerTool.h"
#include "game/frame/ToolBox.h"
#include "game/world/GoFabric.h"
#include "tests/game/entities/PersonFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

class TargetPlayerToolTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        RenderComponents::Register();
        ControlComponents::Register();
        library.Add("scene/MainCamera", nlohmann::json::parse(R"({"name": "Main Camera", "tag": "MainCamera",
            "components": [{"type": "Camera"}, {"type": "MainCamera"}],
            "children": [{"name": "rig", "components": [
                {"type": "CameraFollow"}, {"type": "CameraZoom", "zoomMax": 7}]}]})"));
        holder = library.Instantiate("scene/MainCamera")->GetComponent<MainCamera>();
        rig = holder->VirtualCamera();
        // Switched off until there is a hero to follow.
        if (rig) rig->SetEnabled(false);
        heroData = MakeData("HeroData", {{StatusType::hp, 30}, {StatusType::team, 1}}, {PersonType::hero}, 1001001);
        slimeData = MakeData("SlimeData", {{StatusType::hp, 20}, {StatusType::team, 2}});
    }
    void TearDown() override {
        tools.OnDisable();
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
        // Destroying the scene marked the holder as gone for good; the next test starts afresh.
        MainCamera::ResetForTests();
    }
    // The binding service, registered and enabled as the resolver does it; the factory only makes
    // the circle here, so it needs no catalogue and is not woken.
    void StartTools(bool withFabric = false) {
        if (withFabric) tools.Add(std::make_unique<GoFabric>());
        tools.Add(std::make_unique<TargetPlayerTool>());
        tools.OnEnable();
    }

    TemplateLibrary library;
    ToolBox tools;
    MainCamera* holder = nullptr;
    CameraFollow* rig = nullptr;
    PersonData* heroData = nullptr;
    PersonData* slimeData = nullptr;
};

TEST_F(TargetPlayerToolTest, TheHolderFindsItsRigAndTheZoomSetsTheLens) {
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject().Name(), "rig");
    EXPECT_FLOAT_EQ(rig->OrthographicSize(), 7);

    GameObject* plain = GameObject::Create("rig");
    plain->AddComponent<CameraFollow>();
    EXPECT_FLOAT_EQ(plain->AddComponent<CameraZoom>()->ZoomMax(), 10) << "10 unless authored";
    EXPECT_FLOAT_EQ(plain->GetComponent<CameraFollow>()->OrthographicSize(), 10);
}

TEST_F(TargetPlayerToolTest, TheCameraFollowsTheBornHeroAndTheHolderIsSwitchedOffOnItsDeath) {
    StartTools();
    EXPECT_EQ(TargetPlayerTool::Instance()->Camera(), holder);
    Person* slime = Spawn(slimeData, {4, 0, 0});
    Step();
    EXPECT_EQ(rig->Follow(), nullptr) << "a monster's birth leaves the camera alone";
    EXPECT_FALSE(rig->Enabled());

    Person* hero = Spawn(heroData, {2, 3, 0});
    Step();
    EXPECT_EQ(rig->Follow(), &hero->transform());
    EXPECT_TRUE(rig->Enabled());

    slime->Kill();
    Step();
    EXPECT_TRUE(holder->Enabled()) << "a monster's death leaves the camera alone";

    // Seen as the death is announced (the service hears it first): a body without a death clip
    // is gone at the end of the frame.
    BusRecorder<Events::PersonDie> deaths;
    deaths.onEvent = [&](const Events::PersonDie&) {
        EXPECT_FALSE(holder->Enabled());
        EXPECT_TRUE(rig->Enabled()) << "the rig keeps looking at the fallen hero";
        EXPECT_EQ(rig->Follow(), &hero->transform());
    };
    hero->Kill();
    Step();
    ASSERT_EQ(deaths.records.size(), 1u);
    EXPECT_FALSE(holder->Enabled());

    // The next hero takes the camera over.
    Person* next = Spawn(heroData, {-1, 0, 0});
    Step();
    EXPECT_EQ(rig->Follow(), &next->transform());
}

TEST_F(TargetPlayerToolTest, TheCameraStartsOnEachNewHeroInsteadOfSweepingToIt) {
    StartTools();
    // As in the game, the rig has started (at the scene's corner) before any hero exists.
    rig->SetEnabled(true);
    rig->SetDamping(0.2f);
    Step();
    Person* hero = Spawn(heroData, {30, 20, 0});
    Step();  // the frame the hero is born in: its LateUpdate comes before that frame is drawn
    EXPECT_FLOAT_EQ(rig->transform().Position().x, 30);
    EXPECT_FLOAT_EQ(rig->transform().Position().y, 20);

    // Walking, the hero is followed smoothly again.
    hero->transform().SetPosition({32, 20, 0});
    Step();
    EXPECT_GT(rig->transform().Position().x, 30);
    EXPECT_LT(rig->transform().Position().x, 31);

    // Born again far away, after a death.
    hero->Kill();
    Step(3);
    Person* next = Spawn(heroData, {-40, -10, 0});
    Step();
    EXPECT_EQ(rig->Follow(), &next->transform());
    EXPECT_FLOAT_EQ(rig->transform().Position().x, -40);
    EXPECT_FLOAT_EQ(rig->transform().Position().y, -10);
}

TEST_F(TargetPlayerToolTest, ADisabledServiceHearsNothing) {
    StartTools();
    tools.OnDisable();
    Spawn(heroData);
    Step();
    EXPECT_EQ(rig->Follow(), nullptr);
}

TEST_F(TargetPlayerToolTest, TheBornHeroGetsItsAttackRangeCircle) {
    StartTools(true);
    Spawn(heroData);
    Spawn(slimeData, {3, 0, 0});
    Step();
    std::vector<AttackDistanceIndicator*> circles = Scene::Active().FindObjectsOfType<AttackDistanceIndicator>();
    ASSERT_EQ(circles.size(), 1u) << "the hero's only, not the monster's";
    EXPECT_EQ(circles[0]->gameObject().Name(), "ADI HeroData");
}

TEST_F(TargetPlayerToolTest, ASceneWithoutACameraHolderGetsNone) {
    GameObject::DestroyImmediate(&holder->gameObject());
    MainCamera::ResetForTests();
    StartTools();
    Spawn(heroData);
    Step();
    EXPECT_EQ(Scene::Active().FindObjectOfType<MainCamera>(true), nullptr);
}

}  // namespace
