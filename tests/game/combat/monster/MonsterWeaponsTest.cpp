/*
 * Fires monster weapons directly through useLogic and checks where their bullets appear, how they
 * move and what they leave on the target. A typical test arms a fighter, steps the world,
 * refreshes the fighter's targets if the weapon aims at one, fires, and then reads the live
 * bullets or markers from the scene. Clip events and most collisions are called by hand, so a
 * bullet's stages don't wait for an animation or a real contact. The bullets are pooled, and their
 * names and templates are registered before the parent fixture's SetUp runs. World time runs at 60
 * steps to the second.
 */
#include "game/combat/monster/AlienmobileWeapon.h"
#include "game/combat/monster/ChromeThingWeapon.h"
#include "game/combat/monster/FanAngles.h"
#include "game/combat/monster/HamsterWeapon.h"
#include "game/combat/monster/HumanoidWeapon.h"
#include "game/combat/monster/RoachDanceWeapon.h"
#include "game/combat/monster/RouterTeleportWeapon.h"
#include "game/combat/monster/SpiderBullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/LandTarget.h"
#include "game/combat/ShootAnchor.h"
#include "game/combat/Targets.h"
#include "game/combat/monster/AlienmobileBullet.h"
#include "game/combat/monster/DanceBullet.h"
#include "game/combat/monster/HamsterBullet.h"
#include "game/combat/monster/HumanoidBullet.h"
#include "game/effects/SlowPersonOnTouch.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "tests/game/combat/monster/MonsterWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

// The expected values fit a step of (maxAngle - minAngle) / count with the fan centred on the
// start: 3 bullets over 90 degrees are 30 apart, so -30, 0, 30. Dividing by count, not count - 1,
// keeps a full circle of 4 from doubling up on one direction. The two limits give only the width
// here: -20 to 20 around 180 yields 170 and 190. Zero and negative counts give an empty fan.
TEST(FanAnglesTest, CentresTheFanOnTheStartAngle) {
    const struct {
        int count;
        float minAngle, maxAngle, start;
        std::vector<float> expected;
    } cases[] = {
        {3, 0, 90, 0, {-30, 0, 30}},
        {1, 0, 90, 45, {45}},
        {4, 0, 360, 0, {-135, -45, 45, 135}},
        {2, -20, 20, 180, {170, 190}},
        {0, 0, 90, 0, {}},
        {-2, 0, 90, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<float> angles = FanAngles::Of(c.count, c.minAngle, c.maxAngle, c.start);
        // A size mismatch has to stop the test, because the loop below indexes expected by the
        // size of angles.
        ASSERT_EQ(angles.size(), c.expected.size()) << c.count << " bullets";
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.expected[i], 1e-4f) << c.count << " bullets, #" << i;
    }
}

class MonsterGunsTest : public MonsterWeaponFixture {
protected:
    void SetUp() override {
        // Pool names and templates go in before the parent's SetUp, the same order the parent
        // keeps for its own marker pool.
        for (const char* name : {"bullets/TestFan", "bullets/TestAcid", "bullets/TestWeb", "bullets/TestTrap", "bullets/TestFire",
                                 "bullets/TestAlien"})
            extraPools.push_back(name);
        AddTemplate("bullets/TestFan", R"({"name": "TestFan", "components": [{"type": "PoolAsset", "count": 4},
            {"type": "HumanoidBullet"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]})");
        AddTemplate("bullets/TestAcid", R"({"name": "TestAcid", "components": [{"type": "PoolAsset", "count": 2},
            {"type": "HamsterBullet"}, {"type": "AnimationEventHandler"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]})");
        AddTemplate("bullets/TestWeb", R"({"name": "TestWeb", "components": [{"type": "PoolAsset", "count": 1},
            {"type": "SpiderBullet"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}]})");
        AddTemplate("bullets/TestTrap", R"({"name": "TestTrap", "components": [{"type": "PoolAsset", "count": 1},
            {"type": "SlowPersonOnTouch"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}]})");
        // The count is not a cap on live bullets: the fire dance has seven fires burning from this
        // pool of 4.
        AddTemplate("bullets/TestFire", R"({"name": "TestFire", "components": [{"type": "PoolAsset", "count": 4},
            {"type": "DanceBullet"}, {"type": "AnimationEventHandler"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]})");
        AddTemplate("bullets/TestAlien", R"({"name": "TestAlien", "components": [{"type": "PoolAsset", "count": 2},
            {"type": "AlienmobileBullet", "flyOffset": [0.8, 0]}, {"type": "AnimationEventHandler"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true}]})");
        MonsterWeaponFixture::SetUp();
    }
    void TearDown() override {
        // The pointer is static, so without this reset one test's trap item would still be set in
        // the next test.
        ItemConst::SpiderWebTrapData = nullptr;
        MonsterWeaponFixture::TearDown();
    }

    // Ammunition of `prefab` (10 health unless given, so it passes through several actors) and a
    // gun firing it.
    std::shared_ptr<Item> GunOf(const std::string& prefab, float speed = 10, float hp = 10) {
        // The gun itself names no prefab: it consumes one piece of this ammunition, whose data
        // carries the prefab, speed and health of the bullet. To change what a test fires, change
        // the ammunition.
        ItemData* ammo = MakeItem(prefab + "Data", {ItemType::bullet}, {{StatusType::spd, speed}, {StatusType::hp, hp}});
        ammo->prefab = prefab;
        ItemData* gun = MakeItem(prefab + "Gun", {ItemType::weapon}, {});
        gun->consumeItem = ItemCount(ammo, 1);
        return Item::Create(gun, 1, -1, false);
    }
    template <class W>
    W* ArmWith(Person& owner, const std::string& prefab, float speed = 10, float hp = 10) {
        W* weapon = Arm<W>(owner);
        weapon->item = GunOf(prefab, speed, hp);
        return weapon;
    }
    // Inactive objects are left out, so bullets waiting in their pool don't count: one shot from
    // the two-bullet acid pool gives a list of one. Tests that compare values across several
    // bullets sort them first instead of relying on the scene's order.
    template <class B>
    std::vector<B*> Live() { return GetScene().FindObjectsOfType<B>(false); }
    std::vector<LandTarget*> Markers() { return GetScene().FindObjectsOfType<LandTarget>(false); }
};

TEST_F(MonsterGunsTest, HumanoidFanAppearsBeyondTheTargetAndEndsAtTheWeapon) {
    // The weapon sits in the hand at (0.3, 0.3); the target is straight to its right.
    Person* humanoid = Fighter(2, {}, {{StatusType::atk_dst, 2}, {StatusType::viewdst, 6}, {StatusType::atk_spd, 1}});
    // The target is 1.5 to the right of the weapon, so the aim is 0 degrees and the fan should
    // stand at -30, 0 and 30. It is inside the attack distance of 2, while the bullets appear at 2
    // * 2 = 4, behind it.
    Person* target = Fighter(1, {1.8f, 0.3f, 0}, {});
    auto* gun = ArmWith<HumanoidWeapon>(*humanoid, "bullets/TestFan");
    gun->bulletsCount = 3;
    gun->minAngle = 0;
    gun->maxAngle = 90;
    Step();
    // useLogic is called directly, so the target lists are refreshed here first; without a target
    // in attack range the shot would prove nothing.
    ASSERT_TRUE(humanoid->GetTargets().Update().HasTargetsForAttack());
    gun->useLogic(*humanoid);

    const Vector2 p{0.3f, 0.3f};
    std::vector<HumanoidBullet*> fan = Live<HumanoidBullet>();
    ASSERT_EQ(fan.size(), 3u);
    std::vector<float> angles;
    for (HumanoidBullet* bullet : fan) {
        const Vector2 s = Vector2(bullet->transform().Position()) - p;
        EXPECT_NEAR(s.Magnitude(), 4.f, 1e-3f) << "twice the attack distance out";
        // Rounding to whole degrees removes the float error, so the exact comparison with -30, 0
        // and 30 below can hold.
        angles.push_back(std::round(std::atan2(s.y, s.x) * Mathf::Rad2Deg));
        EXPECT_NEAR(Vector2::Dot(bullet->Direction(), s.Normalized()), -1.f, 1e-4f) << "heading back to the weapon";
        EXPECT_EQ(bullet->EndPoint(), p);
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{-30, 0, 30}));

    // At speed 10 the 4 units take about 0.4 s, or 24 steps; 120 is only the limit for giving up.
    StepUntil([&] { return Live<HumanoidBullet>().empty(); }, 120);
    EXPECT_TRUE(Live<HumanoidBullet>().empty()) << "every bullet is released at the weapon";
    EXPECT_LT(target->statusList.CurrentHp(), 50) << "the middle bullet sweeps through the target on its way in";
}

TEST_F(MonsterGunsTest, ChromeThingSummonsEvenWithAnEmptyFan) {
    Person* chrome = Fighter(2, {}, {{StatusType::atk_dst, 3}, {StatusType::viewdst, 6}});
    Fighter(1, {2, 0, 0}, {});
    auto* gun = ArmWith<ChromeThingWeapon>(*chrome, "bullets/TestFan");
    gun->commonMonsters = {"SlimeData"};
    gun->bulletsCount = 0;
    Step();
    ASSERT_TRUE(chrome->GetTargets().Update().HasTargetsForAttack());
    // Counted after both fighters are in the scene, so the one extra person found later can only
    // be the summon.
    const std::size_t before = GetScene().FindObjectsOfType<Person>(false).size();
    gun->useLogic(*chrome);
    Step();
    EXPECT_TRUE(Live<HumanoidBullet>().empty()) << "no bullets";
    ASSERT_EQ(GetScene().FindObjectsOfType<Person>(false).size(), before + 1) << "one summon";

    // The same weapon now fires a real fan. Its bullets run the opposite way to the humanoid's:
    // they start close to the weapon and head outwards.
    gun->bulletsCount = 4;
    gun->startAngle = 0;
    gun->useLogic(*chrome);
    std::vector<HumanoidBullet*> fan = Live<HumanoidBullet>();
    ASSERT_EQ(fan.size(), 4u);
    for (HumanoidBullet* bullet : fan) {
        const Vector2 out = Vector2(bullet->transform().Position()) - Vector2(gun->transform().Position());
        EXPECT_NEAR(out.Magnitude(), 1.f, 1e-3f) << "one unit out";
        // Both vectors have length 1, so a dot product of 1 means they point the same way.
        EXPECT_NEAR(Vector2::Dot(bullet->Direction(), out), 1.f, 1e-3f) << "flying away from the weapon";
    }
}

TEST_F(MonsterGunsTest, FireDanceMarksTheTargetAndTwoRingsAndBurnsOutTogether) {
    Person* roach = Fighter(2, {}, {{StatusType::atk_dst, 3}, {StatusType::viewdst, 6}});
    Person* target = Fighter(1, {2, 1, 0}, {});
    auto* dance = ArmWith<RoachDanceWeapon>(*roach, "bullets/TestFire");
    // bulletsCount is the size of one ring, so a dance makes 1 + 2 * 3 = 7 marks, each with its
    // own fire.
    dance->bulletsCount = 3;
    Step();
    ASSERT_TRUE(roach->GetTargets().Update().HasTargetsForAttack());
    dance->useLogic(*roach);

    const Vector2 t = target->transform().Position();
    std::vector<float> distances;
    for (LandTarget* marker : Markers()) distances.push_back(Vector2::Distance(marker->transform().Position(), t));
    ASSERT_EQ(distances.size(), 7u) << "the target and two rings of three";
    // Sorting by distance puts the target's own mark first, then the inner ring at 1 to 3 and the
    // outer ring at 4 to 6.
    std::sort(distances.begin(), distances.end());
    EXPECT_NEAR(distances[0], 0.f, 1e-4f);
    // The bound allows each axis to be off by up to Jitter, which moves a mark by at most sqrt(2)
    // * Jitter along the diagonal. The extra 1e-3 covers float error.
    const float jitter = std::sqrt(2.f) * RoachDanceWeapon::Jitter + 1e-3f;
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(distances[static_cast<std::size_t>(i)], 1.6f, jitter);
    for (int i = 4; i <= 6; ++i) EXPECT_NEAR(distances[static_cast<std::size_t>(i)], 3.2f, jitter);
    EXPECT_EQ(Live<DanceBullet>().size(), 7u);

    // A second dance first clears the marks of the last one.
    dance->useLogic(*roach);
    EXPECT_EQ(Markers().size(), 7u);

    // Taken after the second dance and not assumed to be 7, since only the marks are known to be
    // cleared between dances. The check below needs just the drop by one.
    const std::size_t fires = Live<DanceBullet>().size();
    // The event ends a single fire, yet it takes all seven marks with it, while the other fires go
    // on burning.
    Live<DanceBullet>().front()->OnAnimationEvent("EndAnimEvent");
    EXPECT_TRUE(Markers().empty()) << "a burnt-out fire clears the dance's marks";
    EXPECT_EQ(Live<DanceBullet>().size(), fires - 1);
}

TEST_F(MonsterGunsTest, HamsterAcidFormsThenFliesAndPoisonsWithoutAHit) {
    Person* hamster = Fighter(2, {}, {{StatusType::dmg, 3}});
    Person* victim = Fighter(1, {3, 0, 0}, {});
    auto* gun = ArmWith<HamsterWeapon>(*hamster, "bullets/TestAcid", 5, 1);
    Step();
    gun->useLogic(*hamster);
    std::vector<HamsterBullet*> acid = Live<HamsterBullet>();
    ASSERT_EQ(acid.size(), 1u);
    HamsterBullet& bullet = *acid.front();
    auto* body = bullet.GetComponent<Rigidbody2D>();
    EXPECT_FALSE(bullet.destructible);
    EXPECT_EQ(body->Velocity(), Vector2{}) << "not launched by the weapon";
    // Sent by hand in place of the forming clip's end. Only this event gives the acid its speed,
    // the 5 set on the ammunition.
    bullet.OnAnimationEvent("EndBornEvent");
    EXPECT_NEAR(body->Velocity().x, 5.f, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0.f, 1e-4f);

    // The collision is passed in directly, so it doesn't matter that the acid has not yet flown
    // the distance to the victim.
    bullet.ProcessCollision(victim->gameObject());
    Step(2);
    EXPECT_EQ(victim->statusList.CurrentHp(), 50) << "no direct damage";
    const auto poison = StatusOf(*victim, StatusDataId::dot_hp);
    ASSERT_TRUE(poison);
    // The poison's value is the hamster's damage of 3 with the sign turned, to be applied over 5
    // ticks. The first tick is not due after two steps, which is why health is still a full 50.
    EXPECT_FLOAT_EQ(poison->value, -3.f);
    EXPECT_EQ(poison->stack, 5);
    EXPECT_TRUE(poison->isDot);

    bullet.OnAnimationEvent("EndDieEvent");
    Step();
    EXPECT_TRUE(Live<HamsterBullet>().empty()) << "dissolved at the end of its clip";
}

TEST_F(MonsterGunsTest, HamsterAcidOnAPoisonedActorRefreshesThePoison) {
    Person* weak = Fighter(2, {}, {{StatusType::dmg, 2}});
    Person* strong = Fighter(2, {0, 2, 0}, {{StatusType::dmg, 7}});
    Person* victim = Fighter(1, {3, 0, 0}, {});
    auto* first = ArmWith<HamsterWeapon>(*weak, "bullets/TestAcid");
    auto* second = ArmWith<HamsterWeapon>(*strong, "bullets/TestAcid");
    Step();
    first->useLogic(*weak);
    HamsterBullet* weakAcid = Live<HamsterBullet>().front();
    weakAcid->ProcessCollision(victim->gameObject());
    // The first acid has to leave the scene, or front() below could return it instead of the
    // strong hamster's bullet.
    weakAcid->Release();
    // 70 steps are about 1.17 s, enough for one tick, which takes the stack from 5 to 4.
    Step(70);  // one tick of the first poison
    ASSERT_EQ(StatusOf(*victim, StatusDataId::dot_hp)->stack, 4);
    second->useLogic(*strong);
    Live<HamsterBullet>().front()->ProcessCollision(victim->gameObject());
    // A second hit doesn't add a second poison: one modifier remains and carries the later
    // attacker's damage, -7 in place of -2. This holds at once, without a step in between.
    EXPECT_EQ(CountOf(*victim, StatusDataId::dot_hp), 1);
    EXPECT_FLOAT_EQ(StatusOf(*victim, StatusDataId::dot_hp)->value, -7.f);
}

TEST_F(MonsterGunsTest, SpiderWebHitsAndLeavesATrapThatSlowsAndRefreshes) {
    Person* spider = Fighter(2, {}, {{StatusType::dmg, 4}});
    Person* victim = Fighter(1, {3, 0, 0}, {{StatusType::spd, 2}});
    ItemData* trap = MakeItem("TestTrapData", {ItemType::bullet}, {{StatusType::hp, 1}});
    trap->prefab = "bullets/TestTrap";
    // Set before the shot, because the web looks to this item for the trap it leaves on a hit.
    ItemConst::SpiderWebTrapData = trap;
    // A plain Pistol is enough here, since the trap comes from SpiderBullet and not from the
    // weapon.
    auto* gun = ArmWith<Pistol>(*spider, "bullets/TestWeb");
    Step();
    gun->useLogic(*spider);
    ASSERT_EQ(Live<SpiderBullet>().size(), 1u);
    Live<SpiderBullet>().front()->ProcessCollision(victim->gameObject());
    Step(2);
    EXPECT_EQ(victim->statusList.CurrentHp(), 46) << "the ordinary hit";
    std::vector<SlowPersonOnTouch*> traps = Live<SlowPersonOnTouch>();
    ASSERT_EQ(traps.size(), 1u);
    EXPECT_EQ(Vector2(traps.front()->transform().Position()), Vector2(victim->transform().Position()));

    SlowPersonOnTouch& web = *traps.front();
    // Touches are triggered by hand so that their times are exact and the slow's length can be
    // counted in steps.
    web.HitEnemy(*victim);
    EXPECT_NEAR(victim->statusList.Spd(), 1.4f, 1e-4f) << "70 % of its speed";
    Step(180);  // 3 s of the 5
    web.HitEnemy(*victim);
    EXPECT_EQ(CountOf(*victim, StatusDataId::dot_slow), 1);
    // Without a refresh only 5 - 3 = 2 seconds would be left here.
    EXPECT_NEAR(StatusOf(*victim, StatusDataId::dot_slow)->timeout, 5.f, 0.05f) << "the 5 seconds start over";
    // 180 + 240 steps are 7 s after the first touch but only 4 s after the second. A slow that had
    // kept its first deadline would have ended at 5 s.
    Step(240);  // 7 s after the first touch
    EXPECT_NEAR(victim->statusList.Spd(), 1.4f, 1e-4f);
    // Now 330 steps, or 5.5 s, have passed since the second touch, so the speed is back from 1.4
    // to 2.
    Step(90);
    EXPECT_NEAR(victim->statusList.Spd(), 2.f, 1e-4f) << "over 5 s after the last touch";
}

TEST_F(MonsterGunsTest, AlienmobileFiresFromEveryMuzzleOnTheBulletsOwnStart) {
    Person* alien = Fighter(2, {}, {});
    for (const Vector3 at : {Vector3{0.5f, 0.5f, 0}, Vector3{0.5f, -0.5f, 0}}) {
        GameObject* muzzle = GameObject::Create("muzzle", &alien->transform());
        muzzle->transform().SetLocalPosition(at);
        muzzle->AddComponent<ShootAnchor>();
    }
    auto* gun = ArmWith<AlienmobileWeapon>(*alien, "bullets/TestAlien", 6);
    // Called once the muzzles are children of the alien, so that the weapon finds both anchors;
    // the count below confirms it.
    gun->OnEquip();
    ASSERT_EQ(gun->ShootAnchors().size(), 2u);
    Step();
    gun->useLogic(*alien);
    std::vector<AlienmobileBullet*> shots = Live<AlienmobileBullet>();
    ASSERT_EQ(shots.size(), 2u);
    std::vector<float> ys;
    for (AlienmobileBullet* shot : shots) {
        ys.push_back(shot->transform().Position().y);
        EXPECT_EQ(shot->GetComponent<Rigidbody2D>()->Velocity(), Vector2{}) << "waits in its muzzle";
        EXPECT_EQ(shot->GetComponent<BoxCollider2D>()->Offset(), Vector2{});
        // Until this event the shot has no speed and its collider is centred. The event launches
        // it at the ammunition's speed of 6 and shifts the collider by the template's flyOffset.
        shot->OnAnimationEvent("StartEvent");
        EXPECT_NEAR(shot->GetComponent<Rigidbody2D>()->Velocity().x, 6.f, 1e-4f);
        EXPECT_EQ(shot->GetComponent<BoxCollider2D>()->Offset(), (Vector2{0.8f, 0}));
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<float>{-0.5f, 0.5f}));
}

TEST_F(MonsterGunsTest, RouterPullsTheTargetInViewAndNothingWithout) {
    Person* router = Fighter(2, {}, {{StatusType::viewdst, 6}});
    auto* pull = Arm<RouterTeleportWeapon>(*router);
    // The scale is a diameter: twice the view distance of 6.
    EXPECT_EQ(pull->Scale(), (Vector2{12, 12}));
    Person* far = Fighter(1, {20, 0, 0}, {});
    Step();
    ASSERT_FALSE(router->GetTargets().Update().HasTargetsInView());
    pull->useLogic(*router);
    EXPECT_EQ(Vector2(far->transform().Position()), (Vector2{20, 0})) << "out of view: no pull";

    // About 4.1 away, so inside the view distance of 6, unlike the first foe at 20. The pull puts
    // it exactly on the router's position.
    Person* target = Fighter(1, {4, 1, 0}, {});
    Step();
    ASSERT_TRUE(router->GetTargets().Update().HasTargetsInView());
    pull->useLogic(*router);
    EXPECT_EQ(Vector2(target->transform().Position()), Vector2(router->transform().Position()));
}

}  // namespace
