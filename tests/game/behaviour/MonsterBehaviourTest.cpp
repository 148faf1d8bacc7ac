// Monsters of the shipped catalogue living in a spawn area over a tile map: how they idle,
// wander, chase, attack, jump and step as time passes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/behaviour/HopperJumpAwayState.h"
#include "game/behaviour/IdleState.h"
#include "game/behaviour/StateMachine.h"
#include "game/combat/Bullet.h"
#include "game/combat/Weapon.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/navigation/PersonTargetPoint.h"
#include "tests/game/behaviour/BehaviourFixture.h"

namespace {

using VexCore::Person;

// Drops z, so that the distances measured in these tests lie in the plane of the floor.
Vector2 Where(const Person& person) { return {person.transform().Position().x, person.transform().Position().y}; }

// The states a machine went through, with the time each was entered.
struct Visit {
    StateEnum key;
    float at;
};

// Time is counted here in frames of 1/60 s: a limit such as 3 * 60 is three seconds. Tolerances of
// one to three Frame are there because a change is seen only after a whole step.
class MonsterBehaviourTest : public BehaviourFixture {
protected:
    // Steps `seconds` of frames, noting every change of the machine's state.
    std::vector<Visit> Watch(const StateMachine& machine, float seconds) {
        std::vector<Visit> visits;
        // Rounds rather than truncates, so that a quotient landing just under a whole number does
        // not cost a frame: 9 s gives 540 steps.
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) {
            const State* before = machine.CurrentState();
            // Copied before the step, because a state entered again is the same object and its
            // flag would already be reset afterwards.
            const bool wasFinished = before && before->finished;
            const StateEnum beforeKey = machine.StateKey();
            Step();
            // The machine has no state until culling switches the actor on. Going from none to the
            // first state counts as a visit, so a watch begun before that reports the first Idle
            // too.
            const State* after = machine.CurrentState();
            // A re-entry of the same key shows as a finished state becoming unfinished.
            if (after && (after != before || beforeKey != machine.StateKey() || (wasFinished && !after->finished)))
                visits.push_back({machine.StateKey(), Time::TimeSinceStart()});
        }
        return visits;
    }

    float Hp(const Person& person) const { return person.statusList.CurrentHp(); }
};

TEST_F(MonsterBehaviourTest, WithoutTargetsAMonsterIdlesThenWalksToARandomPointOfItsAreaAndIdlesAgain) {
    Person* hedgehog = Actor("HedgehogData", "Monster", {0, 0});
    StateMachine& brain = Brain(*hedgehog);
    ASSERT_LT(StepUntilAwake(brain), FirstCullingPass);
    ASSERT_EQ(brain.StateKey(), StateEnum::Idle);
    // Taken only once the machine is awake, so that the wait for the first culling pass is not
    // counted as idle time.
    const float start = Time::TimeSinceStart();
    EXPECT_FALSE(hedgehog->CanMove()) << "idling stands still";

    std::vector<Vector2> arrivals;
    std::vector<Visit> visits;
    // Ends at the second completed walk, or after 20 s if the monster gets stuck; the size checks
    // below then fail instead of the loop running on.
    for (int i = 0; i < 20 * 60 && arrivals.size() < 2; ++i) {
        const StateEnum before = brain.StateKey();
        Step();
        if (brain.StateKey() == before) continue;
        visits.push_back({brain.StateKey(), Time::TimeSinceStart()});
        // Leaving Walk is taken as the arrival, and the position is read in that same frame,
        // before the monster can move off again.
        if (before == StateEnum::Walk) {
            arrivals.push_back(Where(*hedgehog));
            // It stopped where it was heading: the cell of its random target point.
            EXPECT_LE(Vector2::Distance(Where(*hedgehog), hedgehog->TargetPoint().Position()), 0.75f);
        }
    }
    // Must stop the test when it fails, since the first three entries are indexed below.
    ASSERT_GE(visits.size(), 3u);
    EXPECT_EQ(visits[0].key, StateEnum::Walk);
    // The idle lasts its second, and the next check (at most 0.3 s later) starts the walk.
    EXPECT_GE(visits[0].at - start, 1.f - Frame);
    // One second of idling, 0.3 s until the next check and two frames of slack: about 1.33 s at
    // the latest.
    EXPECT_LE(visits[0].at - start, 1.3f + 2 * Frame);
    EXPECT_EQ(visits[1].key, StateEnum::Idle);
    EXPECT_EQ(visits[2].key, StateEnum::Walk);
    ASSERT_EQ(arrivals.size(), 2u);
    for (const Vector2& at : arrivals) {
        // The area reaches 6 units from the origin on each axis; the other 0.5 is tolerance for
        // where the walk stops.
        EXPECT_LE(std::abs(at.x), 6.5f);
        EXPECT_LE(std::abs(at.y), 6.5f);
    }
    // Sums both trips, because one random point may happen to lie close to where the monster
    // stood; only two very short trips in a row would fail.
    EXPECT_GT(Vector2::Distance(arrivals[0], {0, 0}) + Vector2::Distance(arrivals[1], arrivals[0]), 0.5f)
        << "it walked somewhere";
}

TEST_F(MonsterBehaviourTest, ATargetInViewButOutOfRangeIsChasedAfterTheIdleEnds) {
    // The slime sees 5 units and hits within 1.2: the hero 4 units away is seen, not in reach.
    Person* slime = Actor("SlimeData", "Monster", {-3, 0});
    // An empty behaviour name leaves the hero without a state machine, and `false` keeps it out of
    // the spawn area.
    Person* hero = Actor("HeroData", "", {1, 0}, false);
    StateMachine& brain = Brain(*slime);
    // Watches 58 frames, two fewer than the idle lasts, so the slime cannot have left Idle yet
    // even if it woke in the first frame. The list is empty or holds just the entry into Idle.
    const std::vector<Visit> visits = Watch(brain, 1.f - 2 * Frame);
    EXPECT_TRUE(visits.empty() || (visits.size() == 1 && visits[0].key == StateEnum::Idle)) << "the idle runs its course";

    // Waking takes under 10 frames, the idle 60 and the next check up to 18, so the chase is due
    // by about frame 88. With the 58 already watched, 40 more leave some room.
    ASSERT_LT(StepUntil([&] { return brain.StateKey() == StateEnum::Walk; }, 40), 40);
    EXPECT_TRUE(brain.GetParam<bool>(StateParam::FollowTarget, false));
    EXPECT_LE(Vector2::Distance(slime->TargetPoint().Position(), Where(*hero)), 0.01f) << "it heads for the hero";
    Step(30);
    // Half a second of chasing must bring it at least 0.1 nearer from its start at x = -3; the
    // bound is loose because only the direction matters here.
    EXPECT_GT(Where(*slime).x, -2.9f);
    EXPECT_GT(slime->MoveDir().x, 0.5f);

    ASSERT_LT(StepUntil([&] { return brain.StateKey() == StateEnum::Attack; }, 8 * 60), 8 * 60);
    // 1.2 is the slime's reach; the 0.6 on top equals the two collider radii of 0.3.
    EXPECT_LE(Vector2::Distance(Where(*slime), Where(*hero)), 1.2f + 0.6f);
}

TEST_F(MonsterBehaviourTest, ATargetInRangeInterruptsAnIdleAtTheNextCheckUnlessTheIdleMustFinish) {
    struct Case {
        bool needFinish;
        float earliest, latest;
    };
    // With an idle of 2 s, an interruptible one gives way within a check interval of 0.3 s, while
    // one that must finish holds the attack back until 2 to 2.3 s.
    for (const Case& c : {Case{false, 0.f, 0.3f + 2 * Frame}, Case{true, 2.f - Frame, 2.3f + 2 * Frame}}) {
        SCOPED_TRACE(c.needFinish ? "must finish" : "may be interrupted");
        Person* slime = Actor("SlimeData", "Monster", {0, 0});
        Actor("HeroData", "", {0.8f, 0}, false);
        StateMachine& brain = Brain(*slime);
        // Set before the machine wakes, so that its very first idle already lasts 2 s.
        brain.AddParam(StateParam::IdleTime, 2.f);
        ASSERT_LT(StepUntilAwake(brain), FirstCullingPass);
        brain.GetState<IdleState>(StateEnum::Idle).needFinish = c.needFinish;
        const float start = Time::TimeSinceStart();
        ASSERT_LT(StepUntil([&] { return brain.StateKey() == StateEnum::Attack; }, 4 * 60), 4 * 60);
        const float after = Time::TimeSinceStart() - start;
        EXPECT_GE(after, c.earliest);
        EXPECT_LE(after, c.latest);
        GameObject::DestroyImmediate(&slime->gameObject());
        // Removes the hero, whose pointer was not kept. Left in place, it would be a second target
        // for the next case.
        for (Person* other : GetScene().FindObjectsOfType<Person>()) GameObject::DestroyImmediate(&other->gameObject());
    }
}

TEST_F(MonsterBehaviourTest, AnAttackingMonsterFiresOncePerStayAndAgainAtTheFirstCheckAfterItsWeaponIsFree) {
    Person* slime = Actor("SlimeData", "Monster", {0, 0});
    Actor("HeroData", "", {0.8f, 0}, false);
    // One frame has to pass before the weapon can be looked up and listened to.
    Step();
    ASSERT_NE(slime->GetWeapon(), nullptr);
    std::vector<float> uses;
    slime->GetWeapon()->OnUse.Add([&] { uses.push_back(Time::TimeSinceStart()); });
    int stays = 0;
    const std::vector<Visit> visits = Watch(Brain(*slime), 9.f);
    // Watch also reports a re-entry of the same key, so two attacks in a row without another state
    // between them count as two stays.
    for (const Visit& v : visits) stays += v.key == StateEnum::Attack;

    // The weapon is busy one attack period after each attack (1/0.7 s for the shipped slime).
    const float period = 1.f / slime->statusList.SumType(VexCore::StatusType::atk_spd) +
                         slime->statusList.SumType(VexCore::StatusType::recharge);
    // Three uses give at least two intervals for the loop below to measure.
    ASSERT_GE(uses.size(), 3u);
    // The last stay may have begun without having reached its attack moment yet.
    EXPECT_GE(stays, static_cast<int>(uses.size())) << "one shot per stay";
    EXPECT_LE(stays, static_cast<int>(uses.size()) + 1) << "one shot per stay";
    for (std::size_t i = 1; i < uses.size(); ++i) {
        EXPECT_GE(uses[i] - uses[i - 1], period - Frame);
        // A weapon that comes free just after a check waits for the next one, up to 0.3 s later.
        // For a period of 1/0.7 = 1.43 s the uses are thus 1.43 to 1.78 s apart, slack included.
        EXPECT_LE(uses[i] - uses[i - 1], period + 0.3f + 3 * Frame);
    }
}

TEST_F(MonsterBehaviourTest, ATelepizorCyclesItsWeaponsInOrder) {
    const ItemData* first = ItemNamed("SlimeBowData");
    const ItemData* second = ItemNamed("StartToolData");
    // The two handles are pointed at items this test knows, and the same items go into the
    // inventory, so the order of the weapons can be compared by pointer.
    ItemConst::TelepizorImpulseGrenadeLauncherData = first;
    ItemConst::TelepizorGrenadeLauncherData = second;
    Person* telepizor = Actor("SlimeData", "Telepizor", {0, 0});
    telepizor->inventory->addItem(Item::Create(first, 1, -1, false));
    telepizor->inventory->addItem(Item::Create(second, 1, -1, false));
    Actor("HeroData", "", {0.8f, 0}, false);
    Step();
    std::vector<const ItemData*> order;
    // Taking a weapon off announces no weapon; only the weapons put on count here.
    telepizor->OnWeaponChange.Add([&](Weapon* weapon) {
        if (weapon && weapon->item) order.push_back(weapon->item->Data());
    });

    // The result needs no check: if time runs out, the list is shorter than three and the
    // comparison fails. The third entry shows that the cycle wraps back to the first weapon.
    StepUntil([&] { return order.size() >= 3; }, 14 * 60);
    EXPECT_EQ(order, (std::vector<const ItemData*>{first, second, first}));
}

TEST_F(MonsterBehaviourTest, AHopperJumpsItsViewDistanceInOneSecondAwayFromAThreatOrTowardItsPoint) {
    // The attack clip plays at the hopper's speed 2: "Jump" comes 0.05 s in, "Landing" 1.45 s in.
    controller = Controller({{0.1f, "Event", "Jump"}, {2.9f, "Event", "Landing"}}, 3.f);
    for (const bool threat : {true, false}) {
        SCOPED_TRACE(threat ? "threat on its left" : "no threat");
        // Actor gives the animator whatever `controller` holds at that moment, so the longer clip
        // has to be set before this call.
        Person* hopper = Actor("GrasshopperData", "Hopper", {0, 0});
        Person* hero = threat ? Actor("HeroData", "", {-2, 0}, false) : nullptr;
        StateMachine& brain = Brain(*hopper);
        ASSERT_LT(StepUntil([&] { return brain.StateKey() == StateEnum::Walk; }, 3 * 60), 3 * 60);
        // The jump is measured from the position the state itself recorded, not from the spawn
        // point.
        const Vector2 from = brain.GetState<HopperJumpAwayState>(StateEnum::Walk).myPos;
        const Vector2 dir = hopper->ViewDir();
        if (threat) {
            EXPECT_NEAR(dir.x, 1, 1e-4f) << "it looks away from the hero";
        } else {
            const Vector2 toPoint = (hopper->TargetPoint().Position() - from).Normalized();
            // The dot product of two unit vectors is the cosine of the angle between them; 0.99
            // allows about 8 degrees.
            EXPECT_GT(dir.x * toPoint.x + dir.y * toPoint.y, 0.99f) << "it looks toward its point";
        }
        // View distance 3 over one second: about half way after half of it.
        Step(33);
        // Of the 33 frames, 3 pass before "Jump" at 0.05 s and 30 are flight, so about 1.5 of the
        // 3 units are expected.
        const float halfWay = Vector2::Distance(Where(*hopper), from);
        EXPECT_GT(halfWay, 0.8f);
        EXPECT_LT(halfWay, 2.5f);
        // Brings the total to 69 frames, or 1.15 s: after the flight ends at about 1.05 s and
        // before "Landing" at 1.45 s, so the full distance is covered while the state is still
        // running.
        Step(36);
        const Vector2 moved = Where(*hopper) - from;
        EXPECT_NEAR(moved.x, dir.x * 3, 0.2f);
        EXPECT_NEAR(moved.y, dir.y * 3, 0.2f);
        EXPECT_EQ(hopper->transform().LocalTurned(), dir.x < 0) << "it faces its jump";

        // "Landing" is due about 18 frames from here, well inside the limit of 60.
        ASSERT_LT(StepUntil([&] { return brain.CurrentState()->finished; }, 60), 60) << "landing ends the jump";
        GameObject::DestroyImmediate(&hopper->gameObject());
        if (hero) GameObject::DestroyImmediate(&hero->gameObject());
    }
}

TEST_F(MonsterBehaviourTest, ASlimeStepWithItsWeaponBusyFinishesWithoutFiring) {
    Person* slime = Actor("SlimeData", "Slime", {0, 0});
    StateMachine& brain = Brain(*slime);
    Step();
    Weapon* weapon = slime->GetWeapon();
    ASSERT_NE(weapon, nullptr);
    // A freshly equipped weapon waits one period (1/0.7 s); the first step comes after 1.2 s.
    ASSERT_GT(1.f / slime->statusList.SumType(VexCore::StatusType::atk_spd), 1.3f)
        << "the weapon must still be busy at the first step";
    std::vector<bool> fired;
    for (int i = 0; i < 4 * 60 && fired.size() < 2; ++i) {
        // Sampled before the step, because the step may itself put the weapon to use.
        const bool busyBefore = slime->WeaponInUse();
        const StateEnum before = brain.StateKey();
        Step();
        if (before != StateEnum::Walk && brain.StateKey() == StateEnum::Walk) {
            // Read in the frame Walk is entered, it tells whether this step started an attack. The
            // first comes at 1.2 s, inside the 1.43 s wait, and must not; by the second the weapon
            // is free.
            fired.push_back(weapon->prepareToAttack);
            EXPECT_TRUE(brain.CurrentState()->finished) << "a step is over at once";
            if (fired.size() == 1) {
                EXPECT_TRUE(busyBefore);
            }
        }
    }
    EXPECT_EQ(fired, (std::vector<bool>{false, true}));
}

TEST_F(MonsterBehaviourTest, SwampSlimesLeaveTheirBulletOnEachWeaponUseAndNothingWhileItIsNotLoaded) {
    struct Case {
        const char* kind;
        const ItemData** handle;
        bool bound;
    };
    // The third case repeats the first with its handle emptied, so the missing bullet data is the
    // only difference.
    for (const Case& c : {Case{"SwampSlime", &ItemConst::SlimeBubblesData, true},
                          Case{"RoboslimeAcid", &ItemConst::HamsterBulletData, true},
                          Case{"SwampSlime", &ItemConst::SlimeBubblesData, false}}) {
        SCOPED_TRACE(std::string(c.kind) + (c.bound ? "" : " unbound"));
        const ItemData* loaded = *c.handle;
        // Without a loaded item to begin with, the unbound case would prove nothing.
        ASSERT_NE(loaded, nullptr);
        if (!c.bound) *c.handle = nullptr;
        Person* slime = Actor("SwampSlimeData", c.kind, {0, 0});
        Step();
        int uses = 0;
        slime->GetWeapon()->OnUse.Add([&] { ++uses; });
        LogCapture log;
        StepUntil([&] { return uses > 0; }, 5 * 60);
        // Stepping stopped at the first use, so exactly one bullet can be expected below.
        ASSERT_EQ(uses, 1);
        const std::vector<Bullet*> bullets = GetScene().FindObjectsOfType<Bullet>();
        if (c.bound) {
            ASSERT_EQ(bullets.size(), 1u);
            EXPECT_EQ(bullets[0]->Data(), loaded);
            EXPECT_EQ(bullets[0]->creator.Get(), slime);
            EXPECT_LE(Vector2::Distance(Where(*slime),
                                        {bullets[0]->transform().Position().x, bullets[0]->transform().Position().y}),
                      0.3f);
        } else {
            EXPECT_TRUE(bullets.empty());
        }
        // A use without bullet data has to pass quietly, not just leave no bullet.
        EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0u);
        *c.handle = loaded;
        GameObject::DestroyImmediate(&slime->gameObject());
        // The bullets are pooled, so they are switched off rather than destroyed. The next case
        // expects to find one bullet or none, which a leftover active one would upset.
        for (Bullet* bullet : bullets) bullet->gameObject().SetActive(false);
    }
}

TEST_F(MonsterBehaviourTest, ARoboslimePullsItsTargetInRangeAndHitsItWhenItLands) {
    // Landing comes 0.2 s after the attack event and 0.1 s before the clip ends.
    controller = Controller({{0.4f, "Event", "Landing"}});
    Person* slime = Actor("SlimeData", "Roboslime", {0, 0});
    Person* hero = Actor("HeroData", "", {1, 0}, false);
    Step();
    int hits = 0;
    // Adds one only when the attacker is this slime.
    hero->OnHit.Add([&](Entity& attacker) { hits += &attacker == slime; });
    const float full = Hp(*hero);
    ASSERT_LT(StepUntil([&] { return hits > 0; }, 6 * 60), 6 * 60);
    // 0.3 s is enough for the rest of the clip to play, so a second hit from the same landing
    // would show, yet too short for the next attack at 0.7 attacks per second.
    Step(18);
    EXPECT_LT(Where(*hero).x, 0.8f) << "pulled toward the slime";
    EXPECT_LT(Hp(*hero), full);
    EXPECT_EQ(hits, 1) << "one landing, one hit";
}

TEST_F(MonsterBehaviourTest, ABeeChasesAtOnceAndAPlaneStaysWhereItIs) {
    Person* bee = Actor("BeeData", "Bee", {0, 0});
    Actor("HeroData", "", {3, 0}, false);
    StateMachine& beeBrain = Brain(*bee);
    Step();
    const float start = Time::TimeSinceStart();
    ASSERT_LT(StepUntil([&] { return beeBrain.StateKey() == StateEnum::Walk; }, 60), 60);
    // This is the real limit, one check interval and two frames; the 60 frames above only stop a
    // bee that never reacts.
    EXPECT_LE(Time::TimeSinceStart() - start, 0.3f + 2 * Frame) << "a target in view interrupts the idle";

    Person* plane = Actor("PlaneData", "PlaneMonster", {-4, -4});
    StateMachine& planeBrain = Brain(*plane);
    Step(4 * 60);
    EXPECT_EQ(planeBrain.StateKey(), StateEnum::Idle);
    // The idle has run out and still no walk followed, so the plane is staying put rather than
    // waiting for its idle to end.
    EXPECT_TRUE(planeBrain.CurrentState()->finished);
    EXPECT_TRUE(planeBrain.GetParam<bool>(StateParam::FaceMove, false));
    EXPECT_LE(Vector2::Distance(Where(*plane), {-4, -4}), 0.05f);
}

TEST_F(MonsterBehaviourTest, EachKindSetsItsActorsFlagsWhenCreated) {
    struct Case {
        const char* kind;
        bool showWeapon, pickupLoot, updateCulling, enabled;
    };
    // The values follow the field order: showWeapon, pickupLoot, updateCulling, enabled. Dig is
    // the one kind with its machine switched off.
    for (const Case& c : {Case{"Monster", false, true, true, true}, Case{"FrogMonster", false, true, true, true},
                          Case{"Telepizor", false, true, true, true}, Case{"TelepizorPro", false, true, true, true},
                          Case{"Dig", false, false, false, false}, Case{"Bee", true, false, true, true},
                          Case{"PlaneMonster", true, false, true, true}, Case{"Hopper", false, false, true, true},
                          Case{"Slime", false, true, true, true}, Case{"SwampSlime", false, true, true, true},
                          Case{"RoboslimeAcid", false, true, true, true}, Case{"Roboslime", false, true, true, true}}) {
        SCOPED_TRACE(c.kind);
        // The same definition serves each kind, so a difference in the flags comes from the
        // behaviour and not from the actor's data.
        Person* person = Actor("StoneData", c.kind, {5, 5});
        Step();
        EXPECT_EQ(person->canShowWeapon, c.showWeapon);
        EXPECT_EQ(person->canPickupLoot, c.pickupLoot);
        EXPECT_EQ(person->canUpdateCulling, c.updateCulling);
        EXPECT_EQ(Brain(*person).Enabled(), c.enabled);
        GameObject::DestroyImmediate(&person->gameObject());
    }
}

TEST_F(MonsterBehaviourTest, ARotatorTurnsAtItsAuthoredSpeed) {
    templates.Add("fx/Spinner", nlohmann::json::parse(R"({"name": "Spinner", "components": [{"type": "Rotator", "speed": 90}]})"));
    GameObject* spinner = templates.Instantiate("fx/Spinner");
    Step(30);
    // 90 degrees per second over 30 frames, half a second, makes 45.
    EXPECT_NEAR(spinner->transform().LocalAngle(), 45, 0.5f);
}

}  // namespace
