/*
 * Tests the bullets that do more than fly straight: an axe that turns back, a grenade that
 * explodes by lifetime or on contact, and one that pulls enemies in. Each test places actors by
 * team, fires a named ammunition through the pooled world and steps frames, or calls
 * ProcessCollision, Reverse or Explode itself to test one rule without the flight. Results are
 * read from position, velocity, health and the pool objects in use. The frame counts follow from
 * 60 frames a second, so a changed speed, range or lifetime in the ammunition data means working
 * them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/AxeBullet.h"
#include "game/combat/ExplosionFX.h"
#include "game/combat/Grenade.h"
#include "game/combat/ImpulseGrenade.h"
#include "game/combat/LandTarget.h"
#include "game/entities/Person.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;

class BulletFlightTest : public PooledWorldFixture {
protected:
    static float X(const Component& c) { return c.transform().Position().x; }
    // Dereferences the result directly, so it may be used only on objects that have a body.
    static Rigidbody2D& Body(const Component& c) { return *c.gameObject().GetComponent<Rigidbody2D>(); }
};

TEST_F(BulletFlightTest, AxeTurnsBackAtHalfItsLifetime) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    auto* axe = Fire<AxeBullet>(*thrower, "AxeShotData", {0, 3, 0}, {1, 0});
    Step(57);  // 0.95 s at 5 units per second
    EXPECT_GT(Body(*axe).Velocity().x, 0);
    // 57 + 9 = 66 frames, 1.1 s, which is 0.1 s past the turn at 1 s.
    Step(9);
    EXPECT_LT(Body(*axe).Velocity().x, 0);
    EXPECT_NEAR(X(*axe), 4.5f, 0.3f);  // 5 units out in 1 s, 0.1 s back
}

TEST_F(BulletFlightTest, AxeHitsAnEnemyOnceGoingOutAndOnceComingBack) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    Person* enemy = Actor("Enemy", 0, {2.5f, 0, 0});
    int hits = 0;
    enemy->OnHit.Add([&hits](Entity&) { ++hits; });
    auto* axe = Fire<AxeBullet>(*thrower, "AxeShotData", {0.8f, 0, 0}, {1, 0});

    // Touching it twice on one leg counts once.
    axe->ProcessCollision(enemy->gameObject());
    axe->ProcessCollision(enemy->gameObject());
    EXPECT_EQ(hits, 1);
    // Starts the way back, on which an enemy already hit can be hit once more.
    axe->Reverse();
    axe->ProcessCollision(enemy->gameObject());
    axe->ProcessCollision(enemy->gameObject());
    EXPECT_EQ(hits, 2);

    // In flight: out through the enemy and back through it again.
    Person* far = Actor("Far", 0, {2.5f, 6, 0});
    int farHits = 0;
    far->OnHit.Add([&farHits](Entity&) { ++farHits; });
    Fire<AxeBullet>(*thrower, "AxeShotData", {0.8f, 6, 0}, {1, 0});
    // Two seconds, out and back. From 0.8 at 5 units per second the axe reaches x 2.5 after 0.34 s
    // and again after about 1.66 s.
    Step(120);
    EXPECT_EQ(farHits, 2);
}

TEST_F(BulletFlightTest, GrenadeStopsAtItsRangeAndExplodesWhenItsLifetimeEnds) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    // The grenade comes to rest near (4, 0) and its radius is 2: Near is about 1.6 away, Far about
    // 2.6, and Friend is in reach but on the thrower's team.
    Person* near = Actor("Near", 0, {4, 1.6f, 0});
    Person* far = Actor("Far", 0, {4, -2.6f, 0});
    Person* friendly = Actor("Friend", 1, {4.5f, 1.2f, 0});
    auto* grenade = Fire<Grenade>(*thrower, "GrenadeShotData", {0, 0, 0}, {1, 0});
    // Must hold before the circle is read by index below.
    ASSERT_EQ(InUse<LandTarget>().size(), 1u);

    Step(60);
    EXPECT_GE(X(*grenade), 4.f);
    EXPECT_LT(X(*grenade), 4.3f);
    EXPECT_EQ(Body(*grenade).Velocity().x, 0);
    // The landing circle travels with it: 2 × radius across.
    LandTarget* target = InUse<LandTarget>()[0];
    EXPECT_NEAR(X(*target), X(*grenade), 1e-4f);
    EXPECT_FLOAT_EQ(target->transform().LossyScale().x, 4);
    // Lying still within reach of an enemy does no harm before the explosion.
    EXPECT_EQ(near->statusList.CurrentHp(), 10);

    Step(32);  // past 1.5 s
    EXPECT_FALSE(grenade->gameObject().ActiveSelf());
    EXPECT_TRUE(InUse<LandTarget>().empty());
    EXPECT_EQ(InUse<ExplosionFX>().size(), 1u);
    Step();
    // 10 health less 3 damage.
    EXPECT_EQ(near->statusList.CurrentHp(), 7);
    EXPECT_EQ(far->statusList.CurrentHp(), 10);
    EXPECT_EQ(friendly->statusList.CurrentHp(), 10);
}

TEST_F(BulletFlightTest, GrenadeBlastReachesExactlyItsRadius) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    auto* grenade = Fire<Grenade>(*thrower, "GrenadeShotData", {10, 10, 0}, {1, 0});
    // Stopped, so that the blast is centred on (10, 10) and the distances below are exact.
    Body(*grenade).SetVelocity({});
    const struct {
        Vector2 at;
        int team;
        bool hit;
    } cases[] = {{{12, 10}, 0, true}, {{10, 8}, 2, true}, {{11.5f, 11}, 0, true},
                 {{12.05f, 10}, 0, false}, {{11, 10}, 1, false}};
    std::vector<Person*> persons;
    // The first three stand 2, 2 and about 1.8 from the centre and are hit, so the radius itself
    // counts as inside. The fourth, at 2.05, is just out of reach; the last is only 1 away but on
    // the thrower's team.
    for (const auto& c : cases) persons.push_back(Actor("Target", c.team, {c.at.x, c.at.y, 0}));
    Step();  // files them in the culling grid
    grenade->Explode();
    Step();
    for (std::size_t i = 0; i < persons.size(); ++i)
        EXPECT_EQ(persons[i]->statusList.CurrentHp() < 10, cases[i].hit) << cases[i].at.x << ", " << cases[i].at.y;
    EXPECT_FALSE(grenade->gameObject().ActiveSelf());
}

TEST_F(BulletFlightTest, GrenadeExplodesOnItsFirstEnemyContact) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    Person* blocker = Actor("Blocker", 0, {2, 0, 0});
    Person* beside = Actor("Beside", 0, {2, 1.5f, 0});
    auto* grenade = Fire<Grenade>(*thrower, "GrenadeShotData", {0.8f, 0, 0}, {1, 0});
    // 20 frames are 0.33 s, far short of the 1.5 s lifetime, so contact set it off. Wherever
    // between x 0.8 and 2 that happens, Beside is at most √(1.2² + 1.5²) ≈ 1.92 away, within the
    // radius of 2.
    Step(20);
    EXPECT_FALSE(grenade->gameObject().ActiveSelf());
    EXPECT_EQ(blocker->statusList.CurrentHp(), 7);
    EXPECT_EQ(beside->statusList.CurrentHp(), 7);
}

TEST_F(BulletFlightTest, ImpulseGrenadePullsEnemiesToItWithoutHurtingThem) {
    Person* thrower = Actor("Thrower", 1, {0, 0, 0});
    auto* grenade = Fire<ImpulseGrenade>(*thrower, "ImpulseShotData", {10, 10, 0}, {1, 0});
    Body(*grenade).SetVelocity({});
    Person* enemy = Actor("Enemy", 0, {11, 11, 0});
    // As in the blast test, the enemy has to be filed in the culling grid before the explosion can
    // find it.
    Step();
    grenade->Explode();
    // The enemy starts about 1.41 from the centre, and 40 frames give the pull time to bring it
    // there.
    Step(40);
    const Vector3 at = enemy->transform().Position();
    EXPECT_NEAR(at.x, 10, 0.05f);
    EXPECT_NEAR(at.y, 10, 0.05f);
    EXPECT_EQ(enemy->statusList.CurrentHp(), 10);
}

}  // namespace
