/*
 * Checks a weapon that catches enemy bullets on a ring around its wielder and throws them back.
 * SetUp builds the weapon with its holder below it, and setting the owner moves the holder out
 * beside the hero. Catch() sends one enemy bullet at a time into the ring; a caught bullet changes
 * to the hero's side and stays there until the seventh arrives, or until the weapon is unequipped
 * or the hero dies.
 */
#include "game/combat/hero/TelekinesisWeapon.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletHolder.h"
#include "game/control/FollowObject.h"
#include "game/entities/Person.h"
#include "game/world/RoundGameLayout.h"
#include "tests/game/combat/hero/HeroWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class TelekinesisWeaponTest : public HeroWeaponFixture {
protected:
    void SetUp() override {
        HeroWeaponFixture::SetUp();
        shot = MakeItem("ShotData", {ItemType::bullet}, {{StatusType::spd, 8}, {StatusType::hp, 1}});
        shot->prefab = "bullets/TestBullet";
        hero = Hero();
        shooter = Foe({6, 0, 0}, {{StatusType::dmg, 3}});
        // As its template has it: the weapon with its holder below it.
        GameObject* object = GameObject::Create("telekinesis", hero->ShootAnchor());
        object->AddComponent<SpriteRenderer>();
        GameObject* ring = GameObject::Create("BulletHolder", &object->transform());
        auto* zone = ring->AddComponent<CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(1.5f);
        ring->AddComponent<RoundGameLayout>()->distance = 1;
        ring->AddComponent<FollowObject>();
        ring->AddComponent<BulletHolder>();
        // Added after the holder and its parts, so that the weapon has a holder below it to take
        // when it gets its owner.
        weapon = object->AddComponent<TelekinesisWeapon>();
        weapon->SetAnimator(hero->GetImprovedAnimator());
        weapon->SetOwner(hero);
        // A plain pointer, valid only while the ring exists; tests in which the ring goes away
        // watch it through a Ref.
        holder = weapon->Holder();
        Step();
    }
    // One enemy shot from the right at the hero, stepped until it is caught.
    Bullet* Catch() {
        // From 5 units out the bullet flies about 3.5 units at a speed of 8 to the ring's radius
        // of 1.5, so it is caught in under half a second.
        Bullet* bullet = fabric->createBullet(shooter, shot, {5, 0, 0});
        bullet->SetDirection({-1, 0});
        bullet->Run();
        // Caught: it is the hero's now (the seventh is thrown again in the same frame).
        StepUntil([&] { return bullet->creator.Get() == hero || !bullet->gameObject().ActiveSelf(); });
        return bullet;
    }
    // Whether the bullet now flies away from the hero.
    bool FliesOutward(const Bullet& bullet) {
        const Vector2 velocity = bullet.GetComponent<Rigidbody2D>()->Velocity();
        const Vector3 offset = bullet.transform().Position() - hero->transform().Position();
        // The dot product is positive when velocity and offset point the same way: at offset (1,
        // 0), a velocity of (8, 0) gives 8 and (-8, 0) gives -8. The speed check rules out a
        // bullet at rest.
        return velocity.Magnitude() > 1 && Vector2::Dot(velocity, {offset.x, offset.y}) > 0;
    }

    ItemData* shot = nullptr;
    Person* hero = nullptr;
    Person* shooter = nullptr;
    TelekinesisWeapon* weapon = nullptr;
    BulletHolder* holder = nullptr;
};

TEST_F(TelekinesisWeaponTest, HolderMovesBesideTheWielderAndCatches) {
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform().Parent(), hero->transform().Parent()) << "beside the wielder, not in its hand";
    Bullet* bullet = Catch();
    EXPECT_EQ(holder->BulletsCount(), 1);
    // The shooter's team is 2, so the bullet has changed sides.
    EXPECT_EQ(bullet->statusList.Team(), 1);
    EXPECT_FLOAT_EQ(hero->statusList.CurrentHp(), 50.f);
}

TEST_F(TelekinesisWeaponTest, TheSeventhCaughtBulletThrowsAllOfThemOutwardAtOnce) {
    std::vector<Bullet*> caught;
    for (int i = 0; i < 6; ++i) caught.push_back(Catch());
    Step(2);
    EXPECT_EQ(holder->BulletsCount(), 6) << "six are kept";
    for (Bullet* bullet : caught) EXPECT_EQ(bullet->GetComponent<Rigidbody2D>()->Velocity(), Vector2{});

    caught.push_back(Catch());
    EXPECT_EQ(holder->BulletsCount(), 0);
    EXPECT_EQ(weapon->ThrownCount(), 7);
    for (Bullet* bullet : caught) {
        EXPECT_TRUE(FliesOutward(*bullet));
        EXPECT_NE(bullet->transform().Parent(), &holder->transform()) << "off the ring";
    }
}

TEST_F(TelekinesisWeaponTest, UnequippingThrowsWhatItHoldsAndTakesTheHolderAway) {
    Bullet* first = Catch();
    Bullet* second = Catch();
    ASSERT_EQ(holder->BulletsCount(), 2);
    // The Ref turns false once the object is destroyed, which takes a step, while Holder() is null
    // straight after the unequip.
    Ref<GameObject> ring = &holder->gameObject();
    weapon->OnUnequip();
    EXPECT_TRUE(FliesOutward(*first));
    EXPECT_TRUE(FliesOutward(*second));
    EXPECT_EQ(weapon->Holder(), nullptr);
    Step();
    EXPECT_FALSE(ring);
}

TEST_F(TelekinesisWeaponTest, TheWieldersDeathTakesTheHolderAndGivesItsBulletsBackToThePool) {
    // Held by Ref because the bullet has to outlive the ring: it must leave it before the ring is
    // destroyed.
    Ref<Bullet> bullet = Catch();
    Ref<GameObject> ring = &holder->gameObject();
    hero->Kill();
    Step(2);
    EXPECT_FALSE(ring);
    ASSERT_TRUE(bullet) << "the pool's copy outlives the ring";
    EXPECT_FALSE(bullet->gameObject().ActiveSelf()) << "back in the pool";
}

}  // namespace
