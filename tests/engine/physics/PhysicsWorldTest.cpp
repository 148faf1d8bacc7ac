/*
 * Checks what the physics world reports as bodies and zones meet: which objects hear a contact, in
 * what order, and what happens when a callback or a setting changes the scene. Each test places
 * objects, runs Step(), and compares the journal lines that Take() returns and empties, so a bare
 * Take() discards the lines of the setup. The later tests cover the layer matrix, listeners that
 * throw, and queries by point, circle and ray.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// The pointers are plain and are not reset when the hero is destroyed, so a test that destroys it
// must not go on using them.
class PhysicsWorldTest : public PhysicsFixture {
protected:
    // A hero body whose collider sits on a child: both objects hear the hero's contacts.
    void MakeHero(Vector2 at) {
        hero = Body("hero", at);
        hero->AddComponent<ContactProbe>("hero");
        feet = GameObject::Create("feet", &hero->transform());
        feetCollider = Circle(feet, 0.25f);
        feet->AddComponent<ContactProbe>("feet");
    }
    void MoveHero(Vector2 to) { hero->transform().SetPosition({to.x, to.y, 0}); }

    GameObject* hero = nullptr;
    GameObject* feet = nullptr;
    CircleCollider2D* feetCollider = nullptr;
};

TEST_F(PhysicsWorldTest, TriggerEntersStaysAndExitsOnBothSidesAndOnTheBodyObject) {
    // At x = -5 the circle of radius 0.25 is well clear of the zone, which spans -1 to 1, so the
    // first step must stay silent.
    MakeHero({-5, 0});
    Zone("zone", {0, 0}, {2, 2});
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    MoveHero({0, 0});
    Step();
    // One pair of colliders gives three lines: the collider's own object and the body's object
    // each hear of the zone, while the zone hears once, and of the object that holds the collider.
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Enter(zone)", "hero.Enter(zone)", "zone.Enter(feet)"));
    Step(2);
    // Two steps ran since the last Take(), so each stay line is expected twice.
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Stay(zone)", "hero.Stay(zone)", "zone.Stay(feet)",  //
                                             "feet.Stay(zone)", "hero.Stay(zone)", "zone.Stay(feet)"));
    MoveHero({5, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Exit(zone)", "hero.Exit(zone)", "zone.Exit(feet)"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsWorldTest, OneDeliveryGivesEntersThenStaysThenExitsAndTheColliderObjectBeforeTheBodyObject) {
    MakeHero({0, 0});
    Zone("stayed", {0, 0}, {10, 1});
    Zone("left", {-2, 0}, {1, 1});
    Zone("entered", {2, 0}, {1, 1});
    // Before the first step the hero is put inside "left" (x from -2.5 to -1.5) and "stayed" (x
    // from -5 to 5). The next move, to x = 2, leaves "left", enters "entered" and remains in
    // "stayed", so a single delivery holds all three kinds of callback.
    MoveHero({-2, 0});
    Step();
    Take();
    MoveHero({2, 0});
    Step();
    std::vector<std::string> heroSide;
    // The zones' own lines are dropped, so the test fixes the order on the hero's side only and
    // leaves open how the zones' lines fall between them.
    for (const std::string& line : Take())
        if (line.rfind("feet.", 0) == 0 || line.rfind("hero.", 0) == 0) heroSide.push_back(line);
    EXPECT_THAT(heroSide, ElementsAre("feet.Enter(entered)", "hero.Enter(entered)", "feet.Stay(stayed)", "hero.Stay(stayed)",
                                      "feet.Exit(left)", "hero.Exit(left)"));
}

TEST_F(PhysicsWorldTest, SolidContactTellsEachSideWhatItMet) {
    GameObject* ball = Body("ball", {0, 0});
    Circle(ball, 0.5f);
    auto* probe = ball->AddComponent<ContactProbe>("ball");
    GameObject* wall = Zone("wall", {2, 0}, {1, 4}, false);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});

    // The wall's near face is at x = 1.5, so the ball of radius 0.5 meets it with its centre near
    // 1. At 0.2 per step that takes about five steps, and the rest show that a lasting contact
    // sends no second enter.
    Step(10);
    EXPECT_THAT(Take(), UnorderedElementsAre("ball.CollisionEnter(wall)", "wall.CollisionEnter(ball)"));
    const Collision2D& c = probe->lastCollision;
    // In the ball's view, collider and rigidbody belong to the other party and the other... fields
    // to the ball itself. The wall has no body, hence the null rigidbody.
    EXPECT_EQ(c.collider, wall->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(c.relativeVelocity.x, -10, 1e-3);  // the wall, seen from the ball, comes at it
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.contacts[0].point.x, 1.5f, 0.05f);
    EXPECT_NEAR(c.contacts[0].normal.x, -1, 1e-4);  // the ball is pushed back
    // The wall gets the same contact with the signs turned: both the relative velocity and the
    // normal point the opposite way.
    const Collision2D& seenByWall = wall->GetComponent<ContactProbe>()->lastCollision;
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 10, 1e-3);
    EXPECT_NEAR(seenByWall.contacts[0].normal.x, 1, 1e-4);
    EXPECT_LT(ball->transform().Position().x, 1.01f);  // stopped by the wall

    ball->transform().SetPosition({-5, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("ball.CollisionExit(wall)", "wall.CollisionExit(ball)"));
    // The exit also overwrites lastCollision, and it carries no contact points, so code that
    // handles an exit must not read contacts[0].
    EXPECT_EQ(probe->lastCollision.contactCount, 0);
}

TEST_F(PhysicsWorldTest, AnObjectDestroyedByACallbackHearsNothingMoreAndTheOtherSideGetsItsExit) {
    MakeHero({0, 0});
    // The first of the hero's two listeners destroys the hero on contact.
    hero->GetComponent<ContactProbe>()->actions["Enter"] = [](ContactProbe& p, Collider2D&) {
        GameObject::Destroy(&p.gameObject());
    };
    // This second listener on the hero is added after the one that destroys it, so it is the one
    // that must be skipped.
    hero->AddComponent<ContactProbe>("hero2");
    GameObject* zone = Zone("zone", {0, 0}, {2, 2});
    zone->AddComponent<ContactProbe>("zone2");
    // Entering after the hero's side, or before it: the zone hears the enter either way.
    Step();
    std::vector<std::string> lines = Take();
    EXPECT_THAT(lines, ::testing::Contains("hero.Enter(zone)"));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains("hero2.Enter(zone)")));
    EXPECT_THAT(lines, ::testing::Contains("zone.Enter(feet)"));

    // Destroy() leaves the object in place until this flush. The zone's exits are therefore heard
    // here, outside any step, once by each of its two probes.
    scene.FlushDestroyed();
    EXPECT_THAT(Take(), ElementsAre("zone.Exit(feet)", "zone2.Exit(feet)"));
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(world.TouchingPairCount(), 0u);
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(PhysicsWorldTest, DestroyingTheOtherSideAtOnceFromACallbackIsSafe) {
    MakeHero({-5, 0});
    GameObject* zone = Zone("zone", {0, 0}, {2, 2});
    Zone("zone2", {0, 0}, {2, 2});
    // Whichever side hears first, the zone's own listener takes the hero out of the scene now.
    zone->GetComponent<ContactProbe>()->actions["Enter"] = [this](ContactProbe&, Collider2D&) {
        // DestroyImmediate acts in the middle of the delivery, unlike Destroy. The exchange
        // empties the pointer first, so a further call of this action finds null and does nothing.
        if (hero) GameObject::DestroyImmediate(std::exchange(hero, nullptr));
    };
    MoveHero({0, 0});
    Step();
    std::vector<std::string> lines = Take();
    EXPECT_THAT(lines, ::testing::Contains("zone.Exit(feet)"));
    // After the exit, the hero hears nothing and nobody hears of the hero entering or staying.
    auto exit = std::find(lines.begin(), lines.end(), "zone.Exit(feet)");
    for (auto it = exit + 1; it != lines.end(); ++it) {
        // Searching with rfind from position 0 can match only at the start of the line, so a
        // result other than 0 means that the line does not belong to that listener.
        EXPECT_NE(it->rfind("feet.", 0), 0u) << *it;
        EXPECT_NE(it->rfind("hero.", 0), 0u) << *it;
        EXPECT_EQ(it->find("Enter(feet)"), std::string::npos) << *it;
    }
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(world.TouchingPairCount(), 0u);
}

TEST_F(PhysicsWorldTest, DisablingAColliderEndsItsContactsAtOnce) {
    MakeHero({0, 0});
    Zone("zone", {0, 0}, {2, 2});
    Step();
    Take();

    // Only the collider goes: its object still listens.
    feetCollider->SetEnabled(false);
    // No step runs between the switch and this check: the exits are sent from within SetEnabled
    // itself.
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Exit(zone)", "hero.Exit(zone)", "zone.Exit(feet)"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    feetCollider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Enter(zone)", "hero.Enter(zone)", "zone.Enter(feet)"));

    // A deactivated object hears nothing; the zone still hears the exit.
    hero->SetActive(false);
    // The feet fall silent along with their parent, so of the three listeners only the zone is
    // left.
    EXPECT_THAT(Take(), ElementsAre("zone.Exit(feet)"));
}

TEST_F(PhysicsWorldTest, SwitchingATouchingColliderToSolidEndsTheTriggerAndStartsTheCollision) {
    MakeHero({0, 0});
    GameObject* block = Zone("block", {0, 0}, {2, 2});
    Step();
    Take();
    block->GetComponent<Collider2D>()->SetIsTrigger(false);
    Step();
    const std::vector<std::string> lines = Take();
    // The lines heard by the hero's body object come on top of these four, so the match is for a
    // superset.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"block.Exit(feet)", "feet.Exit(block)", "block.CollisionEnter(feet)",
                                                "feet.CollisionEnter(block)"}));
}

// The matrix lets the loot layer meet only the hero layer; the objects then sit on the given layers.
struct LayerCase {
    int matrixLoot, matrixHero;
    int heroLayer, lootLayer;
    bool meet;
};

class LayerFilterTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerFilterTest, LootMeetsOnlyTheHeroLayer) {
    const LayerCase& c = GetParam();
    // This rewrites the whole row of the loot layer, its entry for itself included. Pairs that do
    // not involve that layer keep the world's default, which lets them meet.
    for (int layer = 0; layer < 32; ++layer) world.SetLayerCollision(c.matrixLoot, layer, layer == c.matrixHero);
    MakeHero({0, 0});
    hero->SetLayer(c.heroLayer);
    feet->SetLayer(c.heroLayer);
    GameObject* loot = Zone("loot", {0, 0}, {1, 1});
    loot->GetComponent<Collider2D>()->SetLayer(c.lootLayer);
    Step();
    if (c.meet) EXPECT_THAT(Take(), ::testing::Contains("loot.Enter(feet)"));
    else EXPECT_THAT(Take(), IsEmpty());
}

// With row 8 narrowed to 9, hero 9 meets loot 8, but hero 0 or 8 does not. Two objects both on
// layer 0, or both on 9, never consult row 8 and so still meet.
INSTANTIATE_TEST_SUITE_P(Layers, LayerFilterTest,
                         ::testing::Values(LayerCase{8, 9, 9, 8, true}, LayerCase{8, 9, 0, 8, false}, LayerCase{8, 9, 8, 8, false},
                                           LayerCase{8, 9, 0, 0, true}, LayerCase{8, 9, 9, 9, true},
                                           // The upper half of the layers filters as the lower half does.
                                           LayerCase{16, 31, 31, 16, true}, LayerCase{16, 31, 0, 16, false},
                                           LayerCase{16, 31, 16, 16, false}, LayerCase{16, 31, 15, 16, false},
                                           LayerCase{31, 16, 16, 31, true}, LayerCase{31, 16, 0, 31, false},
                                           LayerCase{31, 16, 31, 31, false}, LayerCase{16, 31, 31, 31, true}));

TEST_F(PhysicsWorldTest, ChangingTheMatrixOrAnObjectLayerWhileTouchingEndsThePair) {
    MakeHero({0, 0});
    Zone("zone", {0, 0}, {2, 2});
    Step();
    Take();
    // Both objects sit on layer 0 and neither moves, so the exit shows that a step filters pairs
    // that already touch again.
    world.SetLayerCollision(0, 0, false);
    Step();
    EXPECT_THAT(Take(), ::testing::Contains("zone.Exit(feet)"));
    world.SetLayerCollision(0, 0, true);
    Step();
    EXPECT_THAT(Take(), ::testing::Contains("zone.Enter(feet)"));

    world.SetLayerCollision(0, 5, false);
    feet->SetLayer(5);  // the collider follows its object's layer
    Step();
    EXPECT_THAT(Take(), ::testing::Contains("zone.Exit(feet)"));
    // The rule was set as (0, 5) and is read as (5, 0): the matrix is symmetric, and the order of
    // the two layers does not matter.
    EXPECT_FALSE(world.GetLayerCollision(5, 0));
    // Layers run from 0 to 31, so 32 is the first one refused.
    EXPECT_THROW(world.SetLayerCollision(32, 0, true), std::out_of_range);
    EXPECT_THROW(feetCollider->SetLayer(40), std::out_of_range);
}

TEST_F(PhysicsWorldTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    MakeHero({0, 0});
    // The probe writes its journal line before it runs the action, so "hero.Enter(zone)" is still
    // recorded although this listener throws.
    hero->GetComponent<ContactProbe>()->actions["Enter"] = [](ContactProbe&, Collider2D&) { throw std::runtime_error("boom"); };
    hero->AddComponent<ContactProbe>("hero2");
    Zone("zone", {0, 0}, {2, 2});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("feet.Enter(zone)", "hero.Enter(zone)", "hero2.Enter(zone)", "zone.Enter(feet)"));
    EXPECT_TRUE(log.Has(LogType::Exception, "OnTriggerEnter2D"));
}

TEST_F(PhysicsWorldTest, StepFromACallbackIsRefused) {
    LogCapture log;
    MakeHero({0, 0});
    hero->GetComponent<ContactProbe>()->actions["Enter"] = [this](ContactProbe&, Collider2D&) { world.Step(StepSeconds); };
    Zone("zone", {0, 0}, {2, 2});
    Step();
    // The nested call fails with an exception, which the world logs as it does for other listeners
    // that throw.
    EXPECT_TRUE(log.Has(LogType::Exception, "physics callback"));
}

TEST_F(PhysicsWorldTest, QueriesFindShapesByPointCircleAndRay) {
    GameObject* a = Zone("a", {0, 0}, {2, 2});
    GameObject* b = Zone("b", {5, 0}, {2, 2});
    b->GetComponent<Collider2D>()->SetLayer(3);
    Step();
    EXPECT_EQ(world.OverlapPoint({0.5f, 0.5f}), a->GetComponent<Collider2D>());
    EXPECT_EQ(world.OverlapPoint({2.5f, 0}), nullptr);
    // The point (2.5, 0) is 1.5 away from a's right edge at 1 and from b's left edge at 4, so a
    // radius of 1.6 just reaches both and only the mask can separate them.
    EXPECT_THAT(world.OverlapCircle({2.5f, 0}, 1.6f), UnorderedElementsAre(a->GetComponent<Collider2D>(), b->GetComponent<Collider2D>()));
    EXPECT_THAT(world.OverlapCircle({2.5f, 0}, 1.6f, 1u << 3), ElementsAre(b->GetComponent<Collider2D>()));

    RaycastHit2D hit = world.Raycast({10, 0}, {-1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, b->GetComponent<Collider2D>());
    // The ray starts at x = 10 and meets b's right face at 6, after 4 units, with the normal
    // facing back towards its origin. With a mask for layer 0 it passes b and finds a, and with
    // length 3 it ends at x = 7, short of both.
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.normal.x, 1, 1e-4);
    EXPECT_EQ(world.Raycast({10, 0}, {-1, 0}, 20, 1u << 0).collider, a->GetComponent<Collider2D>());
    EXPECT_FALSE(world.Raycast({10, 0}, {-1, 0}, 3));

    // Masks reach the upper layers too.
    GameObject* c = Zone("c", {0, 5}, {2, 2});
    c->GetComponent<Collider2D>()->SetLayer(31);
    Step();
    EXPECT_EQ(world.OverlapPoint({0, 5}, 1u << 31), c->GetComponent<Collider2D>());
    EXPECT_EQ(world.OverlapPoint({0, 5}, ~(1u << 31)), nullptr);
    // The circle reaches from y = 0.5 to 4.5 and so overlaps both a, whose top is at 1, and c,
    // whose bottom is at 4. Only the mask keeps a out.
    EXPECT_THAT(world.OverlapCircle({0, 2.5f}, 2, 1u << 31), ElementsAre(c->GetComponent<Collider2D>()));
    EXPECT_EQ(world.Raycast({0, 10}, {0, -1}, 20, 1u << 31).collider, c->GetComponent<Collider2D>());
    EXPECT_EQ(world.Raycast({0, 10}, {0, -1}, 20, 1u << 0).collider, a->GetComponent<Collider2D>());
}

}  // namespace
