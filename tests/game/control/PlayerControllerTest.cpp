// The hero steered by the player: real keys, a real joystick fed through the engine's input, and
// a real body moving in the physics world.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/control/Joystic.h"
#include "game/control/PlayerController.h"
#include "game/frame/ToolBox.h"
#include "game/world/ModelTool.h"
#include "tests/game/entities/PersonFixture.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

constexpr float Tolerance = 1e-3f;
// Each component of a unit vector at 45 degrees, about 0.707; without it a hero on two keys would
// walk about 1.41 times too fast.
const float Diagonal = 1 / std::sqrt(2.f);

class PlayerControllerTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // The speed of 3 is the full velocity the walking tests expect.
        heroData = MakeData("HeroData", {{StatusType::hp, 30}, {StatusType::team, 1}, {StatusType::spd, 3}},
                            {PersonType::hero}, 1001001);
    }
    void TearDown() override {
        // The tools are reachable through static instances, so they are dropped here before the
        // next test starts.
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
    }

    Person* SpawnHero(Vector3 position = {}) {
        hero = Spawn(heroData, position);
        // Added after the spawn, since the controller takes over the Person already on the same
        // object.
        controller = hero->gameObject().AddComponent<PlayerController>();
        return hero;
    }
    InputState& input() { return engine->GetInput(); }
    void Hold(std::initializer_list<const char*> keys, bool down) {
        // Keys stay down until a matching call with false, so a test can hold one key while it
        // changes others.
        for (const char* key : keys) input().SetKey(key, down);
    }
    // The finger goes down, a frame passes, and it drags by `drag` pixels.
    void Drag(Vector2 drag) {
        input().TouchDown(0, centre);
        Step();
        input().TouchMove(0, centre + drag);
        Step();
    }
    Vector2 Velocity() const { return hero->GetComponent<Rigidbody2D>()->Velocity(); }

    PersonData* heroData = nullptr;
    Person* hero = nullptr;
    PlayerController* controller = nullptr;
    const Vector2 centre{640, 360};
};

TEST_F(PlayerControllerTest, TheControllerTakesOverTheHero) {
    SpawnHero();
    EXPECT_EQ(PlayerController::Instance(), controller);
    EXPECT_EQ(controller->Person(), hero);
    EXPECT_FALSE(hero->canDropLoot) << "the hero keeps what it carries when it dies";
    GameObject::Destroy(&hero->gameObject());
    Step();
    // The static instance has to be cleared with the hero, or later callers would reach a
    // destroyed controller.
    EXPECT_EQ(PlayerController::Instance(), nullptr);
}

TEST_F(PlayerControllerTest, KeysMoveTheHeroAndDiagonalsAreUnitLength) {
    struct Case {
        std::initializer_list<const char*> keys;
        Vector2 direction;
    };
    SpawnHero();
    // Arrows and letters steer alike, two keys are brought back to unit length, and opposite keys
    // cancel to zero. The last case holds no key at all.
    for (const Case& c : {Case{{"right"}, {1, 0}}, Case{{"left", "up"}, {-Diagonal, Diagonal}},
                          Case{{"d", "s"}, {Diagonal, -Diagonal}}, Case{{"left", "right"}, {0, 0}}, Case{{}, {0, 0}}}) {
        Hold(c.keys, true);
        Step();
        SCOPED_TRACE(testing::Message() << "expected " << c.direction.x << ", " << c.direction.y);
        EXPECT_NEAR(hero->MoveDir().x, c.direction.x, Tolerance);
        EXPECT_NEAR(hero->MoveDir().y, c.direction.y, Tolerance);
        Hold(c.keys, false);
        Step();
    }

    const float startX = hero->transform().Position().x;
    Hold({"right"}, true);
    // At 60 frames a second 40 frames are two thirds of a second, 2 units at full speed. Asking
    // for more than 1 leaves room for the body to gain speed.
    Step(40);
    EXPECT_NEAR(Velocity().x, 3, 0.01f) << "full speed";
    EXPECT_GT(hero->transform().Position().x, startX + 1);
}

TEST_F(PlayerControllerTest, AJoystickDragOfAnyLengthWalksAtFullSpeed) {
    auto* joystick = GameObject::Create("Joystic")->AddComponent<Joystic>();
    SpawnHero();
    // One drag far past the knob's radius and one of barely 2 pixels; both have to end at the same
    // velocity of 3.
    for (float pixels : {200.f, 2.f}) {
        SCOPED_TRACE(testing::Message() << pixels << " px");
        const float startX = hero->transform().Position().x;
        Drag({pixels, 0});
        ASSERT_TRUE(joystick->InUse());
        Step(40);
        EXPECT_NEAR(hero->MoveDir().x, 1, Tolerance);
        EXPECT_NEAR(Velocity().x, 3, 0.01f);
        EXPECT_NEAR(Velocity().y, 0, 0.01f);
        EXPECT_GT(hero->transform().Position().x, startX + 1);
        input().TouchUp(0, centre + Vector2{pixels, 0});
        Step(60);
        EXPECT_EQ(hero->MoveDir(), Vector2{});
        EXPECT_NEAR(Velocity().x, 0, 0.01f) << "stops once the finger is lifted";
    }
}

// The console's "move X Y" holds the mouse down at the screen centre for a frame and then drags
// it to centre + (X, Y) × 60 pixels; "move 0 0" lets go.
TEST_F(PlayerControllerTest, TheMouseDraggedFromTheScreenCentreWalksTheHero) {
    GameObject::Create("Joystic")->AddComponent<Joystic>();
    SpawnHero({2, 2, 0});
    input().SetMousePosition(centre);
    input().SetMouseButton(0, true);
    Step();
    // The drag is (-60, 60), which becomes a direction of about (-0.707, 0.707).
    input().SetMousePosition(centre + Vector2{-1, 1} * 60);
    // One second at about 2.1 units per axis would carry the hero from (2, 2) to about (-0.1,
    // 4.1); the limits of 1.5 and 2.5 leave wide room for getting up to speed.
    Step(60);
    const Vector3 walked = hero->transform().Position();
    EXPECT_LT(walked.x, 1.5f);
    EXPECT_GT(walked.y, 2.5f);
    EXPECT_NEAR(hero->MoveDir().x, -Diagonal, Tolerance);
    EXPECT_NEAR(hero->MoveDir().y, Diagonal, Tolerance);
    EXPECT_TRUE(hero->IsFlip()) << "it faces the way it walks";

    input().SetMouseButton(0, false);
    Step(60);
    EXPECT_EQ(hero->MoveDir(), Vector2{});
}

TEST_F(PlayerControllerTest, TheJoystickWinsOverTheKeys) {
    GameObject::Create("Joystic")->AddComponent<Joystic>();
    SpawnHero();
    Hold({"left"}, true);
    // The left key is still held, so the result (0, 1) shows that the two inputs are not mixed:
    // the joystick replaces the keys while it is in use.
    Drag({0, 100});
    EXPECT_EQ(hero->MoveDir(), (Vector2{0, 1}));
    input().TouchUp(0, centre + Vector2{0, 100});
    Step(2);
    EXPECT_EQ(hero->MoveDir(), (Vector2{-1, 0})) << "the keys steer again once the joystick is let go";
}

TEST_F(PlayerControllerTest, WalkingStraightUpOrDownKeepsTheSideItFaced) {
    struct Case {
        const char* side;
        const char* along;
        bool flipped;
    };
    SpawnHero();
    for (const Case& c : {Case{"left", "down", true}, Case{"left", "up", true}, Case{"right", "down", false},
                          Case{"right", "up", false}}) {
        SCOPED_TRACE(testing::Message() << c.side << " then " << c.along);
        Hold({c.side}, true);
        Step(3);
        // One key is released and the other pressed with no frame between them, so the hero goes
        // from sideways to vertical without standing still. A vertical direction has no side of
        // its own, which is why the earlier one must be remembered.
        Hold({c.side}, false);
        Hold({c.along}, true);
        Step(10);
        EXPECT_EQ(hero->IsFlip(), c.flipped);
        EXPECT_EQ(hero->transform().LocalTurned(), c.flipped);
        Hold({c.along}, false);
        Step(3);
        // Standing still: still looking to that side, straight ahead.
        EXPECT_EQ(hero->ViewDir(), (Vector2{c.flipped ? -1.f : 1.f, 0}));
        EXPECT_EQ(hero->transform().LocalTurned(), c.flipped);
    }
}

TEST_F(PlayerControllerTest, AHeroThatStartsTurnedLooksLeft) {
    SpawnHero();
    // No key is pressed in this test, so the turned transform is the one source from which the
    // facing can come.
    hero->transform().SetLocalTurned(true);
    Step();
    EXPECT_EQ(hero->ViewDir(), (Vector2{-1, 0}));
}

TEST_F(PlayerControllerTest, TopRowKeysOneToFivePickQuickSlotsZeroToFour) {
    SpawnHero();
    std::vector<int> pressed;
    // The callback list is static and the lambda refers to the local vector, so it is removed
    // before the test returns.
    const CallbackId id = PlayerController::OnNumPressed.Add([&](int index) { pressed.push_back(index); });
    struct Case {
        const char* key;
        std::vector<int> raised;
    };
    // The slot is the digit minus one: "1" raises 0 and "5" raises 4. "6", "0" and other keys lie
    // outside the range and raise nothing.
    for (const Case& c : {Case{"1", {0}}, Case{"2", {1}}, Case{"3", {2}}, Case{"4", {3}}, Case{"5", {4}}, Case{"6", {}},
                          Case{"0", {}}, Case{"q", {}}, Case{"space", {}}}) {
        pressed.clear();
        input().SetKey(c.key, true);
        Step(3);  // held: raised once, when it goes down
        input().SetKey(c.key, false);
        Step();
        EXPECT_EQ(pressed, c.raised) << "key " << c.key;
    }
    PlayerController::OnNumPressed.Remove(id);
}

TEST_F(PlayerControllerTest, EverySecondAliveIsCountedInTheHeroModel) {
    ToolBox tools;
    tools.Add(std::make_unique<ModelTool>());
    // The seconds are written to this model, so it is put in place before the hero and its
    // controller exist.
    ModelTool::Instance()->heroModel = std::make_shared<UnitModel>();
    SpawnHero();
    Step(150);  // 2.5 seconds
    // 2.5 seconds count as 2, because a second is added only once it is complete.
    EXPECT_FLOAT_EQ(ModelTool::Instance()->heroModel->AliveTime, 2);
}

TEST_F(PlayerControllerTest, TheFallenHeroLeavesItsParentWhereItFell) {
    GameObject* spawner = GameObject::Create("HeroSpawner");
    spawner->transform().SetPosition({5, 5, 0});
    SpawnHero();
    // With false the hero's local values are kept and not its world position; the next line then
    // puts it at (5 + 1, 5) = (6, 5) in the world. Leaving the parent must not change that: a
    // detach that kept the local values would drop the body at (1, 0).
    hero->transform().SetParent(&spawner->transform(), false);
    hero->transform().SetLocalPosition({1, 0, 0});
    Step();
    // Read when the death is announced: a body without a death clip is gone at the frame's end.
    bool detached = false;
    Vector3 fellAt;
    BusRecorder<Events::PersonDie> deaths;
    // Parent and position are copied inside the callback, while the hero still exists; after the
    // Step below it may no longer be read.
    deaths.onEvent = [&](const Events::PersonDie&) {
        detached = hero->transform().Parent() == nullptr;
        fellAt = hero->transform().Position();
    };
    hero->Kill();
    Step();
    ASSERT_EQ(deaths.records.size(), 1u);
    EXPECT_TRUE(detached);
    EXPECT_NEAR(fellAt.x, 6, Tolerance);
    EXPECT_NEAR(fellAt.y, 5, Tolerance);
}

TEST_F(PlayerControllerTest, LosingASummonSlotKillsTheOldestHelper) {
    SpawnHero();
    auto slots = std::make_shared<VexCore::Status>(StatusType::maxSumn, VexCore::Operation::sum, 1);
    // Two separate statuses of one slot each sum up to room for two helpers. The second one is
    // kept in a variable so that exactly that status can be taken away later.
    hero->statusList.AddStatus(std::make_shared<VexCore::Status>(StatusType::maxSumn, VexCore::Operation::sum, 1));
    hero->statusList.AddStatus(slots);
    PersonData* helperData = MakeData("Helper", {{StatusType::hp, 10}, {StatusType::team, 1}});
    // Handles: a helper that dies is gone at the end of that frame.
    const Ref<Person> oldest = Spawn(helperData, {3, 0, 0});
    const Ref<Person> newest = Spawn(helperData, {-3, 0, 0});
    // The order of these calls decides who counts as the oldest, not the order of spawning or the
    // distance to the hero.
    hero->AddSummon(oldest.Get());
    hero->AddSummon(newest.Get());
    Step();

    // Another kind of stat going away leaves the helpers alone.
    hero->statusList.RemoveStatus(hero->statusList.GetStatus([](const VexCore::Status& s) { return s.type == StatusType::spd; }));
    Step();
    ASSERT_TRUE(oldest);
    EXPECT_FALSE(oldest->IsDie());

    // The room falls from two to one with two helpers alive, so one has to go, and it is the one
    // added first.
    hero->statusList.RemoveStatus(slots);
    Step();
    // The handle turns false once its object is destroyed, so this checks that the helper died and
    // was removed, where a plain pointer would dangle.
    EXPECT_FALSE(oldest) << "the oldest helper died";
    ASSERT_TRUE(newest);
    EXPECT_FALSE(newest->IsDie());
}

}  // namespace
