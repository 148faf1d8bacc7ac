/*
 * Checks how a rigid body and its transform keep each other up to date, and how bodies move, stop,
 * spin and leave the world. Game code writes the transform or the body, Step() advances the
 * simulation, and the tests then read both sides. Expected distances come from speed times the
 * fixed step of 0.02 s. Several tests drive bodies at walls faster than their own size, where a
 * plain jump to the new place would skip the contact. The last test builds a body from a JSON
 * template instead of calling the setters.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "tests/engine/physics/PhysicsFixture.h"

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class Rigidbody2DTest : public PhysicsFixture {};

TEST_F(Rigidbody2DTest, TransformMovedByGameCodeTeleportsTheBodyAndTheSimulationWritesBack) {
    GameObject* o = Body("o", {1, 2});
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    o->transform().SetPosition({4, 5, 7});
    Step();
    EXPECT_EQ(body->Position(), (Vector2{4, 5}));

    body->SetVelocity({10, 0});
    // Speed 10 for five steps of 0.02 s adds 1 to the teleported x of 4.
    Step(5);
    EXPECT_NEAR(o->transform().Position().x, 5, 1e-4);
    EXPECT_NEAR(o->transform().Position().y, 5, 1e-4);
    EXPECT_EQ(o->transform().Position().z, 7);  // depth is the transform's own
}

TEST_F(Rigidbody2DTest, ABodyOnAChildFollowsItsMovingParentAndWritesBackInWorldSpace) {
    GameObject* level = GameObject::Create("level");
    level->transform().SetPosition({10, 0, 0});
    GameObject* actor = Body("actor", {0, 0});
    // With false the local position of zero is kept, so the actor's world position jumps to the
    // level's x = 10, and the body has to follow at the next step.
    actor->transform().SetParent(&level->transform(), false);
    Circle(actor, 0.5f);
    auto* body = actor->GetComponent<Rigidbody2D>();
    Step();
    EXPECT_NEAR(body->Position().x, 10, 1e-5);
    body->SetVelocity({0, 5});
    Step(10);
    EXPECT_NEAR(actor->transform().Position().y, 1, 1e-4);
    // The body works in world space, so writing its x of 10 straight into the local position would
    // count the parent's offset twice.
    EXPECT_NEAR(actor->transform().LocalPosition().x, 0, 1e-5);
}

TEST_F(Rigidbody2DTest, DisablingLeavesTheWorldAndEnablingComesBackAtTheTransform) {
    GameObject* actor = Body("actor", {0, 0});
    Circle(actor, 0.5f);
    actor->AddComponent<ContactProbe>("actor");
    auto* body = actor->GetComponent<Rigidbody2D>();
    Zone("here", {0, 0}, {2, 2});
    Zone("there", {10, 0}, {2, 2});
    // The speed gives the later check for rest something to lose: without it, a velocity of zero
    // after the return would prove nothing.
    body->SetVelocity({3, 0});
    Step();
    Take();

    actor->SetActive(false);  // culled
    EXPECT_FALSE(body->InWorld());
    EXPECT_EQ(world.BodyCount(), 0u);
    // The actor's own probe is switched off with the object, so only the zone hears the exit. When
    // just the body is disabled further down, the object still listens and both sides hear it.
    EXPECT_THAT(Take(), UnorderedElementsAre("here.Exit(actor)"));
    actor->transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    actor->SetActive(true);
    EXPECT_TRUE(body->InWorld());
    // The position is already right before any step, because enabling reads the transform that was
    // moved while the body was out of the world.
    EXPECT_EQ(body->Position(), (Vector2{10, 0}));
    EXPECT_EQ(body->Velocity(), (Vector2{0, 0}));  // comes back at rest
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("actor.Enter(there)", "there.Enter(actor)"));

    body->SetEnabled(false);  // the component alone: its colliders leave with it
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_THAT(Take(), UnorderedElementsAre("actor.Exit(there)", "there.Exit(actor)"));
    EXPECT_FALSE(actor->GetComponent<Collider2D>()->InWorld());
    body->SetEnabled(true);
    EXPECT_TRUE(actor->GetComponent<Collider2D>()->InWorld());
}

struct MoveCase {
    const char* name;
    RigidbodyType2D type;
    float drag;
};

class MovePositionTest : public Rigidbody2DTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovePositionTest, ArrivesInOneStepAndKeepsItsOwnVelocity) {
    GameObject* o = Body("o", {0, 0}, GetParam().type);
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    body->SetDrag(GetParam().drag);
    // The body's own velocity must not add to the move: one step at speed 1 would shift y by 0.02,
    // far more than the tolerance of 0.0001 on the arrival.
    body->SetVelocity({0, 1});
    const Vector2 before = body->Velocity();
    body->MovePosition({3, 0});  // the last move before the step wins
    body->MovePosition({0.5f, -0.25f});
    EXPECT_EQ(body->Position(), (Vector2{0, 0}));  // nothing moves before the step
    Step();
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(body->Position().y, -0.25f, 1e-4);
    EXPECT_NEAR(o->transform().Position().x, 0.5f, 1e-4);
    // Covering 0.5 in one step amounts to a speed of 25. None of that may remain afterwards, and
    // the velocity set before must come back unchanged, even in the case with drag.
    EXPECT_NEAR(body->Velocity().y, before.y, 1e-6);
    EXPECT_NEAR(body->Velocity().x, before.x, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Bodies, MovePositionTest,
                         ::testing::Values(MoveCase{"Kinematic", RigidbodyType2D::Kinematic, 0},
                                           MoveCase{"Dynamic", RigidbodyType2D::Dynamic, 0},
                                           MoveCase{"DynamicWithDrag", RigidbodyType2D::Dynamic, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rigidbody2DTest, ADynamicMoveIsStoppedByAWall) {
    GameObject* o = Body("o", {0, 0});
    Circle(o, 0.5f);
    Zone("wall", {2, 0}, {1, 4}, false);
    auto* body = o->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 0.5 ask for 5 units in all, but the wall's near face at 1.5 should hold the
        // centre of this circle of radius 0.5 near x = 1. The limit of 1.05 leaves a little room
        // for overlap.
        body->MovePosition(body->Position() + Vector2{0.5f, 0});
        Step();
    }
    EXPECT_LT(body->Position().x, 1.05f);
}

// Fast moves into thin walls: the body ends on the near side, whether it is moved there (a
// knockback arriving in one step after a long frame), flies there by itself (a jump) or moves
// just a little more than its own depth in a step.
struct FastMoveCase {
    const char* name;
    float radius;
    float wallDepth;
    float perStep;  // distance asked for in each step
    bool byMove;    // MovePosition rather than a velocity
};

class FastMoveTest : public Rigidbody2DTest, public ::testing::WithParamInterface<FastMoveCase> {};

TEST_P(FastMoveTest, NeverCrossesAThinWall) {
    const FastMoveCase& c = GetParam();
    GameObject* o = Body("o", {0.6f, 0});
    Circle(o, c.radius);
    Zone("wall", {2, 0}, {c.wallDepth, 4}, false);
    auto* body = o->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 12; ++i) {
        if (c.byMove) body->MovePosition(body->Position() + Vector2{c.perStep, 0});
        else body->SetVelocity({c.perStep / StepSeconds, 0});
        Step();
        // The near face lies at 1.75 for a wall 0.5 deep and at 1.95 for one of 0.1. It is checked
        // after each step, so a body that crosses and comes back is caught as well.
        ASSERT_LT(body->Position().x, 2 - c.wallDepth / 2) << "step " << i;
    }
    // The upper limit alone would pass for a body that never left x = 0.6. For "Jump" this one
    // asks for more than 1.95 - 0.3 - 0.05 = 1.6, which means that it came up against the wall.
    EXPECT_GT(body->Position().x, 2 - c.wallDepth / 2 - c.radius - 0.05f) << "it reached the wall";
    EXPECT_THAT(Take(), ::testing::Contains("wall.CollisionEnter(o)"));
}

// From x = 0.6, "Knockback" aims at 2.1, inside its wall, and "Jump" at 3.6, far behind its own.
// The last two cases lie on either side of the radius of 0.3, with 0.32 and 0.25 per step.
INSTANTIATE_TEST_SUITE_P(Walls, FastMoveTest,
                         ::testing::Values(FastMoveCase{"Knockback", 0.25f, 0.5f, 1.5f, true},
                                           FastMoveCase{"Jump", 0.3f, 0.1f, 3.f, false},
                                           FastMoveCase{"JustDeeperThanItself", 0.3f, 0.1f, 0.32f, false},
                                           FastMoveCase{"SlowerThanItsDepth", 0.3f, 0.1f, 0.25f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rigidbody2DTest, ABodyShovedByAFastHeavyOneStaysOnItsSideOfAThinWall) {
    GameObject* small = Body("small", {1.5f, 0});
    Circle(small, 0.15f);
    GameObject* heavy = Body("heavy", {0, 0});
    Circle(heavy, 0.6f);
    heavy->GetComponent<Rigidbody2D>()->SetMass(100);
    Zone("wall", {3, 0}, {0.1f, 4}, false);
    // The heavy body is slow enough for its own size, but shoves the small one farther than the
    // small one is deep.
    for (int i = 0; i < 10; ++i) {
        // The heavy body goes 0.5 per step, less than its radius of 0.6 but more than three times
        // the small one's 0.15. Setting the speed each round keeps the push going after the bodies
        // have met.
        heavy->GetComponent<Rigidbody2D>()->SetVelocity({0.5f / StepSeconds, 0});
        Step();
        ASSERT_LT(small->GetComponent<Rigidbody2D>()->Position().x, 2.95f) << "step " << i;
        ASSERT_LT(heavy->GetComponent<Rigidbody2D>()->Position().x, 2.95f) << "step " << i;
    }
}

TEST_F(Rigidbody2DTest, AFastBodySlidesAlongAWallItIsPressedInto) {
    // Pressed into the floor deeper than the solver leaves it, as a crowd pushes an actor.
    GameObject* o = Body("o", {0, 0.27f});
    Circle(o, 0.3f);
    Zone("floor", {0, -0.5f}, {200, 1}, false);
    auto* body = o->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 3; ++i) {
        body->SetVelocity({100, -1});
        Step();
    }
    // Three steps at speed 100 make 6 units, so 5.5 allows for a small loss only. A body held at
    // its first touch with the floor would stay near x = 0, and the check on y shows that it has
    // not sunk through either.
    EXPECT_GT(body->Position().x, 5.5f);
    EXPECT_GT(body->Position().y, 0.2f);
}

TEST_F(Rigidbody2DTest, AFastSolidKinematicBodyDoesNotPassThroughADynamicOne) {
    GameObject* ball = Body("ball", {2, 0});
    Circle(ball, 0.2f);
    GameObject* paddle = Body("paddle", {0, 0}, RigidbodyType2D::Kinematic);
    paddle->AddComponent<BoxCollider2D>()->SetSize({0.1f, 2});
    // This speed takes the paddle from x = 0 to 4 in a single step, right over the ball at 2. The
    // two do not overlap at the start or at the end of that path, so the meeting has to be found
    // in between.
    paddle->GetComponent<Rigidbody2D>()->SetVelocity({4 / StepSeconds, 0});
    Step();
    // Met on the way: the ball is carried in front of the paddle.
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Position().x, paddle->GetComponent<Rigidbody2D>()->Position().x);
}

TEST_F(Rigidbody2DTest, ImpulseAndForceActOnTheAuthoredMassWhateverTheShapeSize) {
    for (float radius : {0.1f, 2.f}) {
        // The position depends on the radius, which puts the bodies at x = 10 and x = 200, so the
        // one left from the first round cannot touch the second.
        GameObject* o = Body("o", {radius * 100, 0});
        Circle(o, radius);
        auto* body = o->GetComponent<Rigidbody2D>();
        body->SetMass(2);
        body->AddImpulse({4, 0});
        // An impulse of 4 on a mass of 2 changes the speed by 2 at once, with no step. The result
        // must be the same for both radii, although the circles' areas differ 400 times.
        EXPECT_NEAR(body->Velocity().x, 2, 1e-5) << radius;
        body->AddForce({0, 100});
        Step();
        // A force, unlike the impulse, acts over a step: 100 / 2 * 0.02 gives a speed of 1. The
        // second step must add nothing, so a lasting push needs AddForce before each step.
        EXPECT_NEAR(body->Velocity().y, 100 / 2.f * StepSeconds, 1e-4) << radius;
        Step();
        EXPECT_NEAR(body->Velocity().y, 1, 1e-4) << "a force lasts one step";
    }
    EXPECT_THROW(Body("bad", {50, 50})->GetComponent<Rigidbody2D>()->SetMass(0), std::invalid_argument);
}

TEST_F(Rigidbody2DTest, FrozenRotationKeepsAnOffCentreHitFromSpinningTheBody) {
    for (bool freeze : {true, false}) {
        // Both rounds use the same places in the same world, so the box and the corner of the
        // first round must be gone before the second.
        scene.Clear();
        GameObject* box = Body("box", {0, 0});
        box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        auto* body = box->GetComponent<Rigidbody2D>();
        body->SetFreezeRotation(freeze);
        // The corner's lower edge is at y = 0.4 and the box's upper edge at 0.5, so they meet in a
        // strip only 0.1 high, far from the box's centre. The gap of 1 unit closes in ten steps at
        // 0.1 each, which leaves fifteen for the turn to show.
        Zone("corner", {2, 0.9f}, {1, 1}, false);
        body->SetVelocity({5, 0});
        Step(25);
        if (freeze) EXPECT_EQ(body->Rotation(), 0);
        else EXPECT_GT(std::fabs(body->Rotation()), 1);
    }
}

TEST_F(Rigidbody2DTest, StaticBodiesTakeNoVelocity) {
    GameObject* o = Body("o", {0, 0}, RigidbodyType2D::Static);
    Circle(o, 0.5f);
    auto* body = o->GetComponent<Rigidbody2D>();
    body->SetVelocity({5, 0});
    Step();
    EXPECT_EQ(body->Velocity(), (Vector2{0, 0}));
    EXPECT_EQ(body->Position(), (Vector2{0, 0}));
}

TEST_F(Rigidbody2DTest, NotSimulatedBodiesNeitherMoveNorTouch) {
    GameObject* o = Body("o", {0, 0});
    Circle(o, 0.5f);
    o->AddComponent<ContactProbe>("o");
    Zone("zone", {0, 0}, {2, 2});
    auto* body = o->GetComponent<Rigidbody2D>();
    Step();
    Take();
    // Contacts end within this call and not at the next step. The object itself stays active, so
    // its own probe hears the exit too.
    body->SetSimulated(false);
    EXPECT_THAT(Take(), UnorderedElementsAre("o.Exit(zone)", "zone.Exit(o)"));
    body->SetVelocity({5, 0});
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
    // Three steps at speed 5 would have moved a simulated body by 0.3, so the exact zero shows
    // that the velocity was not applied.
    EXPECT_EQ(o->transform().Position().x, 0);
    body->SetSimulated(true);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("o.Enter(zone)", "zone.Enter(o)"));
}

TEST_F(Rigidbody2DTest, RotationReachesTheTransform) {
    GameObject* o = Body("bullet", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(o, 0.1f);
    auto* body = o->GetComponent<Rigidbody2D>();
    body->SetRotation(90);
    // The angle is on the transform right after SetRotation, with no step in between.
    EXPECT_NEAR(o->transform().Angle(), 90, 1e-4);
    // Body() freezes rotation on what it builds, so the freeze is lifted before the body is made
    // to turn.
    body->SetFreezeRotation(false);
    body->SetAngularVelocity(90);
    // Fifty steps last one second, which at 90 per second takes the angle from 90 to 180.
    Step(50);
    EXPECT_NEAR(o->transform().Angle(), 180, 0.01);
}

TEST_F(Rigidbody2DTest, TemplateFieldsBuildABodyWithItsChildColliders) {
    // nlohmann::json takes a brace list for an object when each element is a pair that starts with
    // a string, and for an array otherwise. The extra braces around the components and children
    // are therefore what makes them arrays, and dropping a pair can change the kind of value
    // without a compile error.
    const nlohmann::json tree = {
        {"name", "Slime"},
        {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"mass", 2.5}, {"drag", 3}, {"freezeRotation", true}}}},
        {"children",
         {{{"name", "body"},
           {"components",
            {{{"type", "CircleCollider2D"}, {"radius", 0.25}, {"offset", {0.5, 0}}, {"isTrigger", true}},
             {{"type", "BoxCollider2D"}, {"size", {2, 1}}, {"layer", 4}}}}}}}};
    GameObject* slime = TemplateLibrary::Build(tree, nullptr, nullptr, "Slime");
    auto* body = slime->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->Mass(), 2.5f);
    EXPECT_EQ(body->Drag(), 3);
    EXPECT_TRUE(body->FreezeRotation());
    GameObject* child = &slime->transform().GetChild(0)->gameObject();
    auto* circle = child->GetComponent<CircleCollider2D>();
    auto* box = child->GetComponent<BoxCollider2D>();
    EXPECT_EQ(circle->Radius(), 0.25f);
    EXPECT_EQ(circle->Offset(), (Vector2{0.5f, 0}));
    EXPECT_TRUE(circle->IsTrigger());
    EXPECT_EQ(box->Size(), (Vector2{2, 1}));
    EXPECT_EQ(box->Layer(), 4);
    // The colliders sit on the child and the body on its parent, so the attachment is looked up
    // through the hierarchy. It holds without a step, as does the point query below: the circle
    // spans x from 0.25 to 0.75.
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    EXPECT_TRUE(circle->InWorld());
    EXPECT_TRUE(circle->OverlapPoint({0.6f, 0}));

    // Each text has one bad field: an unknown body type, a negative mass, a string for a number,
    // and a layer above 31. All four must reach the caller as a TemplateError, whichever check
    // turned them down.
    for (const char* bad : {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", R"({"type": "Rigidbody2D", "mass": -1})",
                            R"({"type": "CircleCollider2D", "radius": "big"})", R"({"type": "BoxCollider2D", "layer": 32})"}) {
        const nlohmann::json badTree = {{"name", "Bad"}, {"components", {nlohmann::json::parse(bad)}}};
        EXPECT_THROW(TemplateLibrary::Build(badTree, nullptr, nullptr, "Bad"), TemplateError) << bad;
    }
}

}  // namespace
