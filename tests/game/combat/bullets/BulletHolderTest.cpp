/*
 * Tests the ring that catches enemy bullets around its owner and gives them back to be thrown. The
 * holder is built from a trigger circle, a round layout and a follower, then given its owner and
 * switched on. A caught bullet changes team and creator, becomes the holder's child and is paused;
 * to throw it, a test takes it with GetBullet, resumes it, runs it and clears the holder. Changes
 * of the bullet count are collected through an event.
 */
#include "game/combat/BulletHolder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/Bullet.h"
#include "game/control/FollowObject.h"
#include "game/entities/Person.h"
#include "game/world/RoundGameLayout.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;

class BulletHolderTest : public PooledWorldFixture {
protected:
    void SetUp() override {
        PooledWorldFixture::SetUp();
        owner = Actor("Owner", 1, {0, 0, 0});
        GameObject* object = GameObject::Create("BulletHolder");
        // A trigger reports overlaps without pushing bodies away, so bullets can enter the circle.
        object->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        object->GetComponent<CircleCollider2D>()->SetRadius(1.5f);
        auto* layout = object->AddComponent<RoundGameLayout>();
        layout->distance = 1;
        FollowObject* follower = object->AddComponent<FollowObject>();
        // Without an offset the holder settles on the owner's own position, which FollowsItsOwner
        // checks.
        follower->needOffset = false;
        holder = object->AddComponent<BulletHolder>();
        holder->SetOwner(owner);
        holder->SetActive(true);
        // Subscribed last, so the list holds only changes made after the setup.
        holder->OnBulletCountChanged.Add([this](int count) { counts.push_back(count); });
    }

    Person* owner = nullptr;
    BulletHolder* holder = nullptr;
    std::vector<int> counts;
};

TEST_F(BulletHolderTest, CatchesEnemyBulletsAndTurnsThemToItsOwnersSide) {
    Person* enemy = Actor("Enemy", 0, {6, 0, 0});
    Bullet* bullet = Fire(*enemy, "ShotData", {5.2f, 0, 0}, {-1, 0});
    // The shot has 3.7 units to go from x 5.2 to the circle's edge at 1.5; 40 frames, 0.67 s,
    // leave it time to be caught and settle.
    Step(40);
    // Stops the test if nothing was caught, because the next line reads the first bullet.
    ASSERT_EQ(holder->BulletsCount(), 1);
    EXPECT_EQ(holder->Bullets()[0].Get(), bullet);
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(bullet->statusList.Team(), 1);
    EXPECT_EQ(bullet->creator.Get(), owner);
    EXPECT_EQ(bullet->transform().Parent(), &holder->transform());
    // Its own motion is stopped; from here on the holder places it.
    EXPECT_EQ(bullet->gameObject().GetComponent<Rigidbody2D>()->Velocity(), Vector2{});
    // Its own side now: it does not hurt the owner it circles.
    EXPECT_EQ(owner->statusList.CurrentHp(), 10);
    // Paused: it outlives its lifetime of 3 s.
    Step(240);
    EXPECT_TRUE(bullet->gameObject().ActiveSelf());
}

TEST_F(BulletHolderTest, LetsFriendlyBulletsPassAndCatchesNothingWhileInactive) {
    Person* friendly = Actor("Friend", 1, {6, 0, 0});
    Fire(*friendly, "ShotData", {5.2f, 0, 0}, {-1, 0});
    holder->SetActive(false);
    Person* enemy = Actor("Enemy", 0, {6, 3, 0});
    // At height 0.5 its path crosses the circle of radius 1.5, so an active holder would catch it.
    Fire(*enemy, "ShotData", {5.2f, 0.5f, 0}, {-1, 0});
    Step(40);
    EXPECT_EQ(holder->BulletsCount(), 0);
}

TEST_F(BulletHolderTest, ThrownBulletsFlyOutwardFromTheOwner) {
    Person* enemy = Actor("Enemy", 0, {6, 0, 0});
    Bullet* bullet = Fire(*enemy, "ShotData", {5.2f, 0, 0}, {-1, 0});
    Step(40);
    ASSERT_EQ(holder->BulletsCount(), 1);
    // The holder keeps it pointing away from the owner.
    const Vector3 offset = bullet->transform().Position() - owner->transform().Position();
    const Vector2 outward = Vector2{offset.x, offset.y}.Normalized();
    EXPECT_NEAR(bullet->Direction().x, outward.x, 1e-4f);
    EXPECT_NEAR(bullet->Direction().y, outward.y, 1e-4f);

    Bullet* thrown = holder->GetBullet(0);
    // Taking a bullet out moves it up to the holder's own parent, so it no longer travels along
    // with the holder.
    EXPECT_EQ(thrown->transform().Parent(), holder->transform().Parent());
    // The bullet was paused when caught and has to be resumed before Run can send it off along its
    // outward direction.
    thrown->Resume();
    thrown->Run();
    holder->Clear();
    EXPECT_EQ(counts.back(), 0);
    // Measured before the flight because the bullet already circles at some distance from the
    // owner.
    const float before = Vector3::Distance(thrown->transform().Position(), owner->transform().Position());
    Step(10);
    EXPECT_GT(Vector3::Distance(thrown->transform().Position(), owner->transform().Position()), before + 1);
    EXPECT_TRUE(thrown->gameObject().ActiveSelf());
}

TEST_F(BulletHolderTest, FollowsItsOwner) {
    owner->transform().SetPosition({3, 2, 0});
    // The holder catches up through frame updates, so moving the owner alone is not enough.
    Step(2);
    EXPECT_NEAR(holder->transform().Position().x, 3, 1e-4f);
    EXPECT_NEAR(holder->transform().Position().y, 2, 1e-4f);
}

}  // namespace
