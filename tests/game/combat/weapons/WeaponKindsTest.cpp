/*
 * Plays whole sword and pistol attacks through a fighter's animation and checks their effect on
 * the world. An attack is ordered, the clip's event marks its moment, and then the blow or the
 * bullet follows. The sword relies on the target list refreshed before the order, while the pistol
 * needs an item naming its ammunition and an aim set beforehand.
 */
#include "game/combat/Pistol.h"
#include "game/combat/Sword.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/Bullet.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/items/Item.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class WeaponKindsTest : public WeaponFixture {
protected:
    Person* Hero(Vector3 at = {}) {
        return Fighter(MakeData("HeroData", {{StatusType::hp, 30}, {StatusType::team, 1}, {StatusType::dmg, 5},
                                             {StatusType::atk_spd, 2}, {StatusType::atk_dst, 1.5f},
                                             {StatusType::viewdst, 6}},
                                {PersonType::hero}, 1001001),
                       at);
    }
    Person* Slime(Vector3 at) { return Spawn(MakeData("SlimeData", {{StatusType::hp, 20}, {StatusType::team, 2}}), at); }
    // Orders the attack and steps until its moment has passed and the hit has landed.
    void AttackAndWait(Weapon& weapon) {
        weapon.Attack();
        // Attack raises prepareToAttack and the attack moment clears it, so this wait ends at the
        // blow and not at the end of the clip.
        StepUntil([&] { return !weapon.prepareToAttack; });
        Step(2);  // a hit lands with the victim's next stat update
    }
};

TEST_F(WeaponKindsTest, SwordHitsTheFirstTargetInReach) {
    Person* hero = Hero();
    Person* slime = Slime({1.2f, 0, 0});
    auto* sword = Arm<Sword>(*hero);
    Step();
    // The sword takes its victim from this list, so it has to be filled before the attack. The
    // slime at 1.2 is inside the reach of 1.5.
    ASSERT_TRUE(hero->GetTargets().Update().HasTargetsForAttack());
    AttackAndWait(*sword);
    // 20 health less the hero's damage of 5.
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 15.f);
}

TEST_F(WeaponKindsTest, SwordWhoseTargetWalkedOutOfReachDoesNoDamage) {
    Person* hero = Hero();
    Person* slime = Slime({1.2f, 0, 0});
    auto* sword = Arm<Sword>(*hero);
    Step();
    ASSERT_TRUE(hero->GetTargets().Update().HasTargetsForAttack());
    // Gone before the attack moment; the list still names it.
    slime->GetComponent<Rigidbody2D>()->SetPosition({4, 0});
    // Body and transform move together, so the distance is 4 whichever of them is read, well past
    // the reach of 1.5.
    slime->transform().SetPosition({4, 0, 0});
    AttackAndWait(*sword);
    // Shows that the list was not refreshed: the slime is spared by a check of the distance at the
    // blow, not by an empty list.
    EXPECT_EQ(hero->GetTargets().FirstTargetForAttack(), slime);
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 20.f);
}

class PistolTest : public WeaponKindsTest {
protected:
    // The base set-up comes first because it registers and pools the bullet template that the
    // ammunition names as its prefab. The gun then uses one such item per shot.
    void SetUp() override {
        WeaponKindsTest::SetUp();
        ammo = MakeItem("TestBulletData", {ItemType::bullet}, {{StatusType::spd, 10}, {StatusType::hp, 1}});
        ammo->prefab = "bullets/TestBullet";
        gun = MakeItem("TestGunData", {ItemType::weapon}, {});
        gun->consumeItem = ItemCount(ammo, 1);
    }
    std::vector<Bullet*> Flying() { return GetScene().FindObjectsOfType<Bullet>(false); }

    ItemData* ammo = nullptr;
    ItemData* gun = nullptr;
};

TEST_F(PistolTest, BulletFliesAlongTheAimOnEitherFacing) {
    const struct {
        const char* name;
        Vector3 target;
    } cases[] = {{"right", {4, 0, 0}}, {"left", {-4, 0, 0}}, {"up-left", {-3, 3, 0}}, {"down-right", {2, -3, 0}}};
    for (const auto& c : cases) {
        Person* hero = Hero();
        Person* slime = Slime(c.target);
        auto* pistol = Arm<Pistol>(*hero);
        pistol->item = Item::Create(gun, 1, -1, false);
        Step();
        hero->SetViewDir({c.target.x, c.target.y});
        // The hand is off to one side of the body, so a turn to the left carries it across.
        // Measuring the aim before the turn would start it from the wrong point.
        hero->Flip(true);
        // Aimed from where the hand is after the turn.
        const Vector2 from = Ext::Vector2D(pistol->transform().Position());
        const Vector2 expected = (Ext::Vector2D(slime->Bounds().center) - from).Normalized();
        pistol->UpdateWeapon(expected);

        AttackAndWait(*pistol);
        const std::vector<Bullet*> bullets = Flying();
        // Guards the call to front below, and also shows that no bullet of an earlier case is
        // still flying.
        ASSERT_EQ(bullets.size(), 1u) << c.name;
        Bullet* bullet = bullets.front();
        EXPECT_NEAR(bullet->Direction().x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(bullet->Direction().y, expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(bullet->transform().Right().x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(bullet->transform().Right().y, expected.y, 1e-3f) << c.name;
        EXPECT_EQ(bullet->creator.Get(), hero) << c.name;
        Step(3);
        const Vector2 travelled = Ext::Vector2D(bullet->transform().Position()) - from;
        // The dot product is the distance covered along the aim. For a shot straight to the right
        // it is just travelled.x, and a bullet flying backwards would make it negative.
        EXPECT_GT(travelled.x * expected.x + travelled.y * expected.y, 0.1f) << c.name;

        // Clears the stage for the next case: a bullet left in flight would break its count of
        // one, and old fighters could get in the way.
        bullet->Release();
        GameObject::DestroyImmediate(&hero->gameObject());
        GameObject::DestroyImmediate(&slime->gameObject());
    }
}

TEST_F(PistolTest, GunWithoutAmmunitionShootsNothing) {
    Person* hero = Hero();
    auto* pistol = Arm<Pistol>(*hero);
    // Takes back the ammunition given in SetUp, before the item is created from this definition.
    gun->consumeItem = ItemCount();
    pistol->item = Item::Create(gun, 1, -1, false);
    Step();
    AttackAndWait(*pistol);
    // AttackAndWait has returned, so the attack moment did come. The lack of bullets is due to the
    // missing ammunition and not to an attack that never happened.
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(pistol->RequireConsumableItem());
}

}  // namespace
