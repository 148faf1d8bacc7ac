/*
 * Checks that a collider's shape follows its object's transform, its own settings and the body
 * above it. The tests build objects with the fixture's helpers, change a transform, a shape or the
 * set of components, run Step(), and then ask the collider or the world what lies at a point.
 * Attachment to a body is read without a step, while moved shapes are probed only after one.
 */
#include "engine/physics/Collider2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using ::testing::UnorderedElementsAre;

namespace {

class Collider2DTest : public PhysicsFixture {};

TEST_F(Collider2DTest, ShapesFollowTheirPlaceOnTheBody) {
    GameObject* actor = Body("actor", {0, 0});
    GameObject* view = GameObject::Create("view", &actor->transform());
    auto* box = view->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetOffset({1, 0});
    Step();
    EXPECT_TRUE(box->OverlapPoint({1, 0}));

    // A collider that shifts under its actor (the view-dependent body collider).
    view->transform().SetLocalPosition({0, 2, 0});
    Step();
    EXPECT_TRUE(box->OverlapPoint({1, 2}));
    EXPECT_FALSE(box->OverlapPoint({1, 0}));

    // Facing left mirrors the offset.
    actor->transform().SetLocalTurned(true);
    Step();
    // The turn negates the offset's x from 1 to -1, while the view's own height of 2 stays, so the
    // box is now centred on (-1, 2).
    EXPECT_TRUE(box->OverlapPoint({-1, 2}));

    // Scale applies to size and offset.
    actor->transform().SetLocalTurned(false);
    view->transform().SetLocalPosition({0, 0, 0});
    view->transform().SetLocalScale({2, 2, 1});
    Step();
    // Scale 2 makes the size 2 and the offset 2, so the box covers x from 1 to 3 and y from -1 to
    // 1: (2.9, 0.9) is just inside and (0.9, 0) just outside.
    EXPECT_TRUE(box->OverlapPoint({2.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0}));
    const Bounds b = box->Bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5);
    EXPECT_NEAR(b.size.x, 2, 1e-5);
    EXPECT_NEAR(b.size.y, 2, 1e-5);
}

TEST_F(Collider2DTest, TouchingPairsSurviveARebuiltShape) {
    GameObject* actor = Body("actor", {0, 0});
    auto* circle = Circle(actor, 0.25f);
    actor->AddComponent<ContactProbe>("actor");
    Zone("zone", {0, 0}, {4, 4});
    Step();
    Take();
    circle->SetRadius(0.5f);
    circle->SetOffset({0.5f, 0});
    // The circle now spans x from -1 to 0, still within the zone's -2 to 2, so the pair must go on
    // as a stay with no exit and new enter.
    actor->transform().SetLocalTurned(true);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("actor.Stay(zone)", "zone.Stay(actor)"));
}

TEST_F(Collider2DTest, AColliderWithoutBodyIsStaticAtItsTransformAndFollowsIt) {
    GameObject* door = Zone("door", {0, 0}, {1, 1}, false);
    auto* collider = door->GetComponent<Collider2D>();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    door->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(collider->OverlapPoint({5, 0}));
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
}

TEST_F(Collider2DTest, ABodyAddedLaterTakesItsCollidersAndTheyFallBackWhenItIsDestroyed) {
    GameObject* crate = GameObject::Create("crate");
    auto* box = crate->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* body = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    body->SetVelocity({10, 0});
    // Five steps of 0.02 s at speed 10 carry the box 1 unit.
    Step(5);
    EXPECT_TRUE(box->OverlapPoint({1, 0}));

    GameObject::DestroyImmediate(body);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->InWorld());
    Step();
    EXPECT_TRUE(box->OverlapPoint({1, 0}));  // static where the body left it
}

TEST_F(Collider2DTest, ADegenerateShapeTouchesNothing) {
    GameObject* actor = Body("actor", {0, 0});
    auto* box = actor->AddComponent<BoxCollider2D>();
    box->SetSize({0, 1});  // a beam stretched to nothing
    Zone("zone", {0, 0}, {2, 2});
    Step();
    EXPECT_FALSE(box->InWorld());
    EXPECT_EQ(world.TouchingPairCount(), 0u);
    box->SetSize({1, 1});
    Step();
    EXPECT_EQ(world.TouchingPairCount(), 1u);
}

}  // namespace
