/*
 * Checks two monster weapons that move through space during an attack: a slime's jump and a frog's
 * tongue. Both are started with Attack and then stepped, since the movement begins only at the use
 * moment of the clip and damage depends on what is met on the way. The jump takes its duration
 * from the clip and its length from the slime's stats, and marks its landing place. The tongue
 * grows from a resting length to its reach and back. Each weapon may hurt one enemy per use.
 */
#include "game/combat/monster/SlimePusher.h"
#include "game/combat/monster/TongueSword.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Blade.h"
#include "game/combat/LandTarget.h"
#include "game/control/StretchX.h"
#include "tests/game/combat/monster/MonsterWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

class SlimePusherTest : public MonsterWeaponFixture {
protected:
    // A slime whose attack clip (0.8 s) is used at 0.2 s and lands at 0.7 s; it jumps 2 units a
    // period of 1 s, so the jump lasts 0.5 s.
    Person* Slime() {
        PersonData* data = MakeData("SlimeData", {{StatusType::hp, 50}, {StatusType::team, 2}, {StatusType::spd, 2},
                                                  {StatusType::atk_spd, 1}, {StatusType::atk_dst, 1}, {StatusType::dmg, 4},
                                                  {StatusType::viewdst, 5}});
        return Spawn(data, {}, [](GameObject& object) {
            GameObject* view = GameObject::Create("view", &object.transform());
            view->AddComponent<Animator>()->SetController(
                AttackAnimator("slime", {0.8f, 0.2f, 0.5f}, {{0.7f, "Event", "Landing"}}));
            view->AddComponent<AnimationEventHandler>();
            view->AddComponent<ImprovedAnimator>();
            GameObject::Create("hand", &object.transform())->transform().SetLocalPosition({0.3f, 0.3f, 0});
        });
    }
    SlimePusher* Pusher(Person& slime) {
        auto* pusher = Arm<SlimePusher>(slime);
        // The jump meets enemies through this trigger on the weapon's object, 0.6 around it.
        auto* trigger = pusher->gameObject().AddComponent<CircleCollider2D>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(0.6f);
        return pusher;
    }
    // Inactive markers are left out, so the list is empty once the marker is back in the pool.
    std::vector<LandTarget*> Markers() { return GetScene().FindObjectsOfType<LandTarget>(false); }
};

TEST_F(SlimePusherTest, JumpHitsAndSlowsOnlyTheFirstEnemyItMeets) {
    Person* slime = Slime();
    Person* first = Fighter(1, {1.2f, 0, 0}, {{StatusType::spd, 3}});
    // The second enemy stands within 0.6 of the landing point at 2, so the rule of one hit per
    // jump has to protect it if the slime gets that far.
    Person* second = Fighter(1, {2.4f, 0, 0}, {{StatusType::spd, 3}});
    SlimePusher* pusher = Pusher(*slime);
    slime->SetViewDir({1, 0});
    Step();
    // The landing event at 0.7 s less the use at 0.2 s.
    EXPECT_NEAR(pusher->jumpAnimTime, 0.5f, 1e-4f) << "from the use to the landing in its clip";

    pusher->Attack();
    // The jump does not begin with the order but at the use moment; the assertion after it catches
    // a wait that ran out without a jump.
    StepUntil([&] { return pusher->Jumping(); });
    ASSERT_TRUE(pusher->Jumping());
    std::vector<LandTarget*> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(markers.front()->transform().Position().x, 2.f, 1e-3f) << "where the jump lands";
    EXPECT_NEAR(pusher->jumpTimeForTween, 0.5f, 1e-4f);

    StepUntil([&] { return !pusher->Jumping(); });
    Step(2);
    EXPECT_TRUE(Markers().empty()) << "the marker goes on landing";
    EXPECT_TRUE(pusher->IsHit());
    // Health of 50 less the slime's damage of 4.
    EXPECT_EQ(first->statusList.CurrentHp(), 46);
    EXPECT_EQ(second->statusList.CurrentHp(), 50) << "one hit per jump";
    EXPECT_NEAR(first->statusList.Spd(), 2.f, 1e-4f) << "slowed by 1";
    EXPECT_EQ(CountOf(*second, StatusDataId::dot_slow), 0);
    EXPECT_GT(slime->transform().Position().x, 0.8f) << "the slime jumped forward";
}

TEST_F(SlimePusherTest, AnAlreadySlowedEnemyKeepsItsOwnSlowdown) {
    Person* slime = Slime();
    Person* victim = Fighter(1, {1.2f, 0, 0}, {{StatusType::spd, 3}});
    // Carries the same data id as the jump's slowdown but another strength, and its 30 s timeout
    // outlasts the test, so it cannot simply run out.
    auto own = std::make_shared<VexCore::Status>(StatusType::spd, VexCore::Operation::mult, -0.5f);
    own->SetDataId(StatusDataId::dot_slow);
    own->SetTimeout(30);
    victim->statusList.AddStatus(own);
    SlimePusher* pusher = Pusher(*slime);
    slime->SetViewDir({1, 0});
    Step();
    pusher->Attack();
    StepUntil([&] { return pusher->IsHit(); }, 120);
    Step(2);
    // The slowdown already there spares the victim only a second slowdown, not the damage.
    EXPECT_EQ(victim->statusList.CurrentHp(), 46);
    EXPECT_EQ(CountOf(*victim, StatusDataId::dot_slow), 1);
    // Compares the pointers: the very same status must still be there, not a replacement with the
    // same id.
    EXPECT_EQ(StatusOf(*victim, StatusDataId::dot_slow), own);
}

class TongueSwordTest : public MonsterWeaponFixture {
protected:
    // A frog (attack distance 1.5, so the tongue reaches 1.8) with a tongue in its hand at
    // (0.3, 0.3), pointing right.
    void SetUp() override {
        MonsterWeaponFixture::SetUp();
        frog = Fighter(2, {}, {{StatusType::atk_dst, 1.5f}, {StatusType::viewdst, 5}, {StatusType::atk_spd, 1}, {StatusType::dmg, 5}});
        GameObject* object = GameObject::Create("tongueWeapon", frog->ShootAnchor());
        tongue = object->AddComponent<TongueSword>();
        GameObject* strip = GameObject::Create("tongue", &object->transform());
        strip->AddComponent<SpriteRenderer>();
        auto* box = strip->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.2f});
        box->SetIsTrigger(true);
        strip->AddComponent<StretchX>();
        strip->AddComponent<Blade>();
        tongue->SetAnimator(frog->GetImprovedAnimator());
        // The owner is set last, when the strip has its collider, StretchX and Blade and the
        // weapon has its animator.
        tongue->SetOwner(frog);
    }
    // Hits on `target`, each with the tongue's length when it landed.
    std::vector<float>& Track(Person& target) {
        // The reference is kept by the lambda below and by the test, so a second Track must not
        // move the first list. A std::list leaves its elements in place, where a vector could
        // reallocate.
        auto& lengths = hits.emplace_back();
        target.OnHit.Add([this, &lengths](Entity&) { lengths.push_back(tongue->Length()); });
        return lengths;
    }
    void UseAndWait() {
        tongue->Attack();
        // Without this wait the next one would be over at once, because the tongue is not yet out
        // right after the order. InUse() tells whether the tongue is out, inUse() whether the
        // weapon is still busy or recharging.
        StepUntil([&] { return tongue->InUse(); });
        StepUntil([&] { return !tongue->InUse(); });
        StepUntil([&] { return !tongue->inUse(); });  // and recharged
    }

    Person* frog = nullptr;
    TongueSword* tongue = nullptr;
    std::list<std::vector<float>> hits;  // stable places for the trackers
};

TEST_F(TongueSwordTest, ReachesOutOnUseAndComesBackHidden) {
    Step();
    EXPECT_NEAR(tongue->Reach().Max(), 1.8f, 1e-4f);
    EXPECT_NEAR(tongue->Reach().Min(), 0.5f, 1e-4f);
    // The true includes inactive objects; the strip is hidden at rest and would not be found
    // otherwise.
    const GameObject& strip = tongue->GetComponentInChildren<StretchX>(true)->gameObject();
    EXPECT_FALSE(strip.ActiveSelf()) << "hidden at rest";
    tongue->Attack();
    float longest = 0;
    StepUntil([&] { return tongue->InUse(); });
    EXPECT_TRUE(strip.ActiveSelf());
    StepUntil([&] {
        // The length is sampled before the end is tested, so the last step counts too.
        longest = std::max(longest, tongue->Length());
        return !tongue->InUse();
    });
    EXPECT_NEAR(longest, 1.8f, 1e-4f) << "nothing in the way: the full reach";
    EXPECT_FALSE(strip.ActiveSelf());
    EXPECT_NEAR(tongue->Length(), 0.5f, 1e-4f);
}

TEST_F(TongueSwordTest, HitsOncePerUseAndNeverWhileShorterThanOneUnit) {
    // The near target overlaps the tongue at rest already; the far one would be reached next.
    Person* nearTarget = Fighter(1, {1.0f, 0.3f, 0}, {});
    // The hand is at x = 0.3 and the reach is 1.8, so a fully stretched tongue would end at 2.1,
    // right at this target.
    Person* farTarget = Fighter(1, {2.1f, 0.3f, 0}, {});
    std::vector<float>& nearHits = Track(*nearTarget);
    std::vector<float>& farHits = Track(*farTarget);
    Step();
    UseAndWait();
    ASSERT_EQ(nearHits.size(), 1u);
    // The target touched the tongue at its resting length of 0.5, so a hit counted on mere contact
    // would have been recorded with a length below the minimum.
    EXPECT_GE(nearHits.front(), TongueSword::MinHitLength);
    EXPECT_TRUE(farHits.empty()) << "the tongue holds and comes back after its hit";

    UseAndWait();
    // The list goes on from the first use, so 2 means one further hit.
    EXPECT_EQ(nearHits.size(), 2u) << "the next use hits again";
    EXPECT_TRUE(farHits.empty());
}

}  // namespace
