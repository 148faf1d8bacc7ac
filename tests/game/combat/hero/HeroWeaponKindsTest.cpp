// The single-blow members of the hero's weapon family: the area blow, the blaster's beam, the
// knife fan, the inversion curse, the impulse pull and the net.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/Bullet.h"
#include "game/combat/LandTarget.h"
#include "game/combat/Targets.h"
#include "game/combat/hero/AreaAttackWeapon.h"
#include "game/combat/hero/Butterflynet.h"
#include "game/combat/hero/DronBlaster.h"
#include "game/combat/hero/ImpulseWeapon.h"
#include "game/combat/hero/InversionWeapon.h"
#include "game/combat/hero/KnifeWeapon.h"
#include "game/combat/hero/Ray.h"
#include "game/control/StretchX.h"
#include "game/entities/Person.h"
#include "game/entities/Status.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"
#include "tests/game/combat/hero/HeroWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

// The tests reach a weapon in two ways: through Attack, where the blow comes only at the attack
// moment and needs stepping, and through a direct call of useLogic or UseNet, where the effect is
// applied without waiting for an animation.
class HeroWeaponKindsTest : public HeroWeaponFixture {
protected:
    // Orders the attack and steps until its moment has passed and the blow has landed.
    void AttackAndWait(Weapon& weapon) {
        weapon.Attack();
        // The wait relies on Attack raising prepareToAttack; were the flag still down here, the
        // condition would hold at once and the checks would run before the blow.
        StepUntil([&] { return !weapon.prepareToAttack; });
        Step(2);
    }
    // The false leaves inactive objects out, so a marker that went back to the pool no longer
    // counts.
    std::vector<LandTarget*> Markers() { return GetScene().FindObjectsOfType<LandTarget>(false); }
};

TEST_F(HeroWeaponKindsTest, AreaBlowMarksTheGroundUntilItsMomentAndHitsTheFirstInRange) {
    Person* hero = Hero();
    Person* slime = Foe({1.5f, 0, 0});
    auto* area = Arm<AreaAttackWeapon>(*hero);
    Step();
    // The list is refreshed by hand so that the attack is ordered with the slime, 1.5 away and
    // within the reach of 2, already in it.
    ASSERT_TRUE(hero->GetTargets().Update().HasTargetsForAttack());

    area->Attack();
    LandTarget* marker = area->Marker();
    ASSERT_NE(marker, nullptr);
    // The circle is centred on the middle of the hero's bounds, which need not be its transform
    // position; depth is dropped from the comparison.
    EXPECT_EQ(Ext::Vector2D(marker->transform().Position()), Ext::Vector2D(hero->Bounds().center));
    EXPECT_FLOAT_EQ(marker->transform().LocalScale().x, 4.f) << "twice the attack distance of 2";
    StepUntil([&] { return !area->prepareToAttack; });
    Step(2);
    EXPECT_EQ(area->Marker(), nullptr);
    EXPECT_TRUE(Markers().empty()) << "back in the pool";
    // The slime's 40 less the hero's damage of 5.
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 35.f);

    // Switched off before its moment: the circle goes with it, once.
    StepUntil([&] { return !area->inUse(); });
    // Nothing is stepped after this order, so the attack moment has not come and the marker is
    // still out when the weapon is switched off.
    area->Attack();
    ASSERT_EQ(Markers().size(), 1u);
    area->SetEnabled(false);
    EXPECT_TRUE(Markers().empty());
    // The second switching off finds no marker to give back and has to cope with that.
    area->SetEnabled(true);
    area->SetEnabled(false);
    EXPECT_EQ(area->Marker(), nullptr);
}

TEST_F(HeroWeaponKindsTest, BlasterBeamReachesTheTargetWhileTheWielderStandsStill) {
    Person* hero = Hero();
    Person* slime = Foe({1.5f, 0, 0});
    // The blaster is assembled by hand rather than through Arm, since the beam child with its Ray
    // has to be there before the weapon is added; nobody hands the ray over, and GetRay below
    // shows that the blaster found it.
    GameObject* object = GameObject::Create("blaster", hero->ShootAnchor());
    object->AddComponent<SpriteRenderer>();
    GameObject* beam = GameObject::Create("ray", &object->transform());
    beam->AddComponent<SpriteRenderer>();
    beam->AddComponent<StretchX>();
    Ray* ray = beam->AddComponent<Ray>();
    auto* blaster = object->AddComponent<DronBlaster>();
    blaster->SetAnimator(hero->GetImprovedAnimator());
    blaster->SetOwner(hero);
    ASSERT_EQ(blaster->GetRay(), ray);
    Step();
    hero->GetTargets().Update();
    Step();
    EXPECT_TRUE(ray->Shown());
    EXPECT_NEAR(ray->Length(), Ext::DistanceTo(*hero, *slime), 1e-4f);

    // A move direction is enough to hide the beam at the next step, and clearing it brings the
    // beam back without a new target search.
    hero->SetMoveDir({1, 0});
    Step();
    EXPECT_FALSE(ray->Shown()) << "hidden while walking";
    hero->SetMoveDir({});
    Step();
    EXPECT_TRUE(ray->Shown());

    AttackAndWait(*blaster);
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 35.f);

    // At 30 units the slime is outside the view of 6 as well as the reach of 2, but the beam goes
    // by the target list, so the list is refreshed before the step.
    slime->SetPosition({30, 0, 0});
    hero->GetTargets().Update();
    Step();
    EXPECT_FALSE(ray->Shown()) << "nothing in range";
}

TEST_F(HeroWeaponKindsTest, KnivesLeaveAtMinus45ZeroAndPlus45DegreesFromTheFacing) {
    ItemData* ammo = MakeItem("KnifeBulletTestData", {ItemType::bullet}, {{StatusType::spd, 10}, {StatusType::hp, 1}});
    ammo->prefab = "bullets/TestBullet";
    ItemData* knives = MakeItem("KnivesData", {ItemType::weapon}, {});
    knives->consumeItem = ItemCount(ammo, 1);
    // Both facings are tried because the spread has to turn with the hero: the angles are measured
    // from the knife's own right, not from the world's x axis.
    for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        Person* hero = Hero();
        auto* knife = Arm<KnifeWeapon>(*hero);
        knife->item = Item::Create(knives, 1, -1, true);
        // The turn has to be finished before the right vector is read below, hence the Flip and
        // the step between them.
        hero->SetViewDir({facing, 0});
        hero->Flip(true);
        Step();
        const Vector3 right = knife->transform().Right();
        knife->useLogic(*hero);
        std::vector<float> offsets;
        for (Bullet* bullet : GetScene().FindObjectsOfType<Bullet>(false)) {
            float offset = VexUtils::GetAngle2D(bullet->Direction()) - VexUtils::GetAngle2D({right.x, right.y});
            // Brings the difference into -180 to 180. Facing left, angles of -135 and 180 would
            // differ by -315, which becomes the expected 45.
            offset = std::remainder(offset, 360.f);
            // Rounding removes floating-point noise so that the lists can be compared exactly; a
            // tiny negative offset becomes -0, which still equals 0.
            offsets.push_back(std::round(offset));
            EXPECT_NEAR(bullet->GetComponent<Rigidbody2D>()->Velocity().Magnitude(), 10.f, 1e-3f) << "started";
        }
        // The scene search promises no order of the bullets, so the offsets are sorted first.
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, (std::vector<float>{-45, 0, 45}));
        // The bullets and the hero of this facing have to go, or the search in the next round
        // would find six bullets instead of three.
        for (Bullet* bullet : GetScene().FindObjectsOfType<Bullet>(false)) bullet->Release();
        GameObject::Destroy(&hero->gameObject());
        Step();
    }
}

TEST_F(HeroWeaponKindsTest, InversionTurnsEachTargetAroundOnceForFiveSeconds) {
    // Both foes stand within the reach of 2, so which one is cursed depends on their order in the
    // target list alone.
    Person* hero = Hero();
    Person* first = Foe({1.2f, 0, 0});
    Person* second = Foe({-1.8f, 0, 0});
    auto* curse = Arm<InversionWeapon>(*hero);
    Step();
    const auto inversions = [](Person* p) {
        int count = 0;
        for (const auto& status : p->statusList.values) count += status->DataId() == StatusDataId::inversion_dot;
        return count;
    };

    hero->GetTargets().Update();
    ASSERT_EQ(hero->GetTargets().FirstTargetInView(), first);
    // Used twice with no step between, so the second use meets the same first target with the
    // curse already on it.
    curse->useLogic(*hero);
    curse->useLogic(*hero);
    EXPECT_EQ(inversions(first), 1) << "not doubled";
    EXPECT_EQ(inversions(second), 0);
    EXPECT_FLOAT_EQ(first->statusList.Spd(), -1.f) << "speed × (1 − 2): backwards";

    // A distance of 4.5 lies between the reach of 2 and the view of 6.
    first->SetPosition({0, 4.5f, 0});  // still in view, out of reach: the other one comes first
    hero->GetTargets().Update();
    curse->useLogic(*hero);
    EXPECT_EQ(inversions(second), 1);
    // Three uses, two applied: the repeated one on the first foe does not count.
    EXPECT_EQ(curse->AppliedCount(), 2);

    // The 0.2 s beyond the five seconds is a margin against frame rounding. No time passed between
    // the uses, so both curses began together.
    Step(static_cast<int>(5.2f / Frame));
    EXPECT_EQ(inversions(first), 0) << "over after five seconds";
    EXPECT_FLOAT_EQ(first->statusList.Spd(), 1.f);
}

TEST_F(HeroWeaponKindsTest, InversionNeedsATargetItCanShoot) {
    Person* hero = Hero();
    Person* far = Foe({4, 0, 0});  // in view (6), out of reach (2)
    auto* curse = Arm<InversionWeapon>(*hero);
    Step();
    hero->GetTargets().Update();
    // The foe is in the view list, so this would curse it if being seen were enough.
    curse->useLogic(*hero);
    EXPECT_EQ(curse->AppliedCount(), 0);
    EXPECT_FALSE(far->statusList.HasStatus([](const VexCore::Status& s) { return s.DataId() == StatusDataId::inversion_dot; }));
}

TEST_F(HeroWeaponKindsTest, ImpulsePullsEveryoneInViewAndHurtsThroughDefenceWithoutAHit) {
    // The hero carries knockback, so a pull that went the wrong way would show as a distance that
    // fails to shrink.
    Person* hero = Hero({}, {{StatusType::knock, 2}});
    // The three stand 3, 4 and about 2.8 units away, all beyond the reach of 2 but inside the view
    // of 6, which shows that the view picks the victims.
    std::vector<Person*> crowd{Foe({3, 0, 0}, {{StatusType::def, 10}}), Foe({0, 4, 0}, {{StatusType::def, 10}}),
                               Foe({-2, -2, 0}, {{StatusType::def, 10}})};
    Person* beyond = Foe({20, 0, 0});
    int hits = 0;
    // Counts hit events separately from damage: the health must drop while this counter stays at
    // 0.
    for (Person* p : crowd) p->OnHit.Add([&](Entity&) { ++hits; });
    auto* impulse = Arm<ImpulseWeapon>(*hero);
    Step();
    hero->GetTargets().Update();
    ASSERT_EQ(hero->GetTargets().ViewDstTargets().size(), 3u);

    // Distances are taken to the weapon's position, since that is the point of the pull.
    const Vector2 at = Ext::Vector2D(impulse->transform().Position());
    std::vector<float> before;
    for (Person* p : crowd) before.push_back(Ext::DistanceTo(Ext::Vector2D(p->transform().Position()), at));
    impulse->useLogic(*hero);
    Step(40);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        Person* p = crowd[i];
        EXPECT_FLOAT_EQ(p->statusList.CurrentHp(), 35.f) << "the wielder's 5, defence 10 ignored";
        // The bodies crowd round the point (they cannot overlap), pulled in rather than knocked away.
        const float after = Ext::DistanceTo(Ext::Vector2D(p->transform().Position()), at);
        EXPECT_LT(after, 1.6f);
        // Needed beside the fixed limit: a foe that began about 2.8 away has to end under 1.4,
        // while for one that began 4 away the limit of 1.6 is the stricter.
        EXPECT_LT(after, before[i] / 2);
    }
    EXPECT_EQ(hits, 0);
    EXPECT_FLOAT_EQ(beyond->statusList.CurrentHp(), 40.f);
    EXPECT_EQ(impulse->PulledCount(), 3);
}

TEST_F(HeroWeaponKindsTest, ImpulseIndicatorGrowsWithTheRechargeAndShowsWhileTheAttackPlays) {
    Person* hero = Hero();
    Person* slime = Foe({1.5f, 0, 0});
    (void)slime;
    GameObject* object = GameObject::Create("impulse", hero->ShootAnchor());
    object->AddComponent<SpriteRenderer>();
    GameObject* circle = GameObject::Create("indicator", &object->transform());
    auto* impulse = object->AddComponent<ImpulseWeapon>();
    impulse->indicator = circle;
    impulse->SetAnimator(hero->GetImprovedAnimator());
    impulse->SetOwner(hero);
    EXPECT_EQ(impulse->scale, (Vector2{12, 12})) << "twice the view range";

    // The recharge of a fresh equip is one period of 1 / 2 s.
    Step(15);
    // Fifteen steps are half of the 0.5 s recharge, so the circle has half of its full 12. A step
    // adds about 0.4, and the tolerance allows for one.
    EXPECT_NEAR(circle->transform().LocalScale().x, 6.f, 0.5f);
    EXPECT_FALSE(circle->ActiveSelf());
    StepUntil([&] { return !impulse->inUse(); });
    EXPECT_NEAR(circle->transform().LocalScale().x, 12.f, 0.3f);

    hero->GetTargets().Update();
    impulse->Attack();
    Step(3);
    EXPECT_TRUE(circle->ActiveSelf()) << "while the attack plays";
    EXPECT_LT(circle->transform().LocalScale().x, 6.f) << "grows again from nothing";
    StepUntil([&] { return !impulse->inUse(); });
    Step();
    EXPECT_FALSE(circle->ActiveSelf());

    impulse->OnUnequip();
    impulse->Attack();
    // The size is noted after the unequip and a further Attack, so any growth in the ten steps
    // would come from a recharge still being followed.
    const float before = circle->transform().LocalScale().x;
    Step(10);
    EXPECT_FLOAT_EQ(circle->transform().LocalScale().x, before) << "no longer follows the recharge";
}

TEST_F(HeroWeaponKindsTest, NetHidesItsSwingUntilUsedAndCatchesNothing) {
    Person* hero = Hero();
    GameObject* object = GameObject::Create("net", hero->ShootAnchor());
    GameObject* swing = GameObject::Create("swing", &object->transform());
    swing->AddComponent<Animator>()->SetController(AttackController());
    // Added once the swing and its animator exist. No owner is set: the net gets its person from
    // its place under the hero's ShootAnchor.
    auto* net = object->AddComponent<Butterflynet>();
    Step();
    EXPECT_EQ(net->GetPerson(), hero);
    EXPECT_EQ(net->GetAnimation(), swing->GetComponent<Animator>());
    EXPECT_FALSE(swing->ActiveSelf());
    net->UseNet();
    EXPECT_TRUE(swing->ActiveSelf());
    for (const int level : {0, 1, 10}) EXPECT_FALSE(net->CheckNet(level));
}

}  // namespace
