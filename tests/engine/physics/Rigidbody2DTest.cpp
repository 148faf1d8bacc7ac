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
    Step(5);
    EXPECT_NEAR(o->transform().Position().x, 5, 1e-4);
    EXPECT_NEAR(o->transform().Position().y, 5, 1e-4);
    EXPECT_EQ(o->transform().Position().z, 7);  // depth is the transform's own
}

TEST_F(Rigidbody2DTest, ABodyOnAChildFollowsItsMovingParentAndWritesBackInWorldSpace) {
    GameObject* level = GameObject::Create("level");
    level->transform().SetPosition({10, 0, 0});
    GameObject* actor = Body("actor", {0, 0});
    actor->transform().SetParent(&level->transform(), false);
    Circle(actor, 0.5f);
    auto* body = actor->GetComponent<Rigidbody2D>();
    Step();
    EXPECT_NEAR(body->Position().x, 10, 1e-5);
    body->SetVelocity({0, 5});
    Step(10);
    EXPECT_NEAR(actor->transform().Position().y, 1, 1e-4);
    EXPECT_NEAR(actor->transform().LocalPosition().x, 0, 1e-5);
}

TEST_F(Rigidbody2DTest, DisablingLeavesTheWorldAndEnablingComesBackAtTheTransform) {
    GameObject* actor = Body("actor", {0, 0});
    Circle(actor, 0.5f);
    actor->AddComponent<ContactProbe>("actor");
    auto* body = actor->GetComponent<Rigidbody2D>();
    Zone("here", {0, 0}, {2, 2});
    Zone("there", {10, 0}, {2, 2});
    body->SetVelocity({3, 0});
    Step();
    Take();

    actor->SetActive(false);  // culled
    EXPECT_FALSE(body->InWorld());
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_THAT(Take(), UnorderedElementsAre("here.Exit(actor)"));
    actor->transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    actor->SetActive(true);
    EXPECT_TRUE(body->InWorld());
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
    body->SetVelocity({0, 1});
    const Vector2 before = body->Velocity();
    body->MovePosition({3, 0});  // the last move before the step wins
    body->MovePosition({0.5f, -0.25f});
    EXPECT_EQ(body->Position(), (Vector2{0, 0}));  // nothing moves before the step
    Step();
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(body->Position().y, -0.25f, 1e-4);
    EXPECT_NEAR(o->transform().Position().x, 0.5f, 1e-4);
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
        body->MovePosition(body->Position() + Vector2{0.5f, 0});
        Step();
    }
    EXPECT_LT(body->Position().x, 1.05f);
}

TEST_F(Rigidbody2DTest, ImpulseAndForceActOnTheAuthoredMassWhateverTheShapeSize) {
    for (float radius : {0.1f, 2.f}) {
        GameObject* o = Body("o", {radius * 100, 0});
        Circle(o, radius);
        auto* body = o->GetComponent<Rigidbody2D>();
        body->SetMass(2);
        body->AddImpulse({4, 0});
        EXPECT_NEAR(body->Velocity().x, 2, 1e-5) << radius;
        body->AddForce({0, 100});
        Step();
        EXPECT_NEAR(body->Velocity().y, 100 / 2.f * StepSeconds, 1e-4) << radius;
        Step();
        EXPECT_NEAR(body->Velocity().y, 1, 1e-4) << "a force lasts one step";
    }
    EXPECT_THROW(Body("bad", {50, 50})->GetComponent<Rigidbody2D>()->SetMass(0), std::invalid_argument);
}

TEST_F(Rigidbody2DTest, FrozenRotationKeepsAnOffCentreHitFromSpinningTheBody) {
    for (bool freeze : {true, false}) {
        scene.Clear();
        GameObject* box = Body("box", {0, 0});
        box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        auto* body = box->GetComponent<Rigidbody2D>();
        body->SetFreezeRotation(freeze);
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
    body->SetSimulated(false);
    EXPECT_THAT(Take(), UnorderedElementsAre("o.Exit(zone)", "zone.Exit(o)"));
    body->SetVelocity({5, 0});
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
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
    EXPECT_NEAR(o->transform().Angle(), 90, 1e-4);
    body->SetFreezeRotation(false);
    body->SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(o->transform().Angle(), 180, 0.01);
}

TEST_F(Rigidbody2DTest, TemplateFieldsBuildABodyWithItsChildColliders) {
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
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    EXPECT_TRUE(circle->InWorld());
    EXPECT_TRUE(circle->OverlapPoint({0.6f, 0}));

    for (const char* bad : {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", R"({"type": "Rigidbody2D", "mass": -1})",
                            R"({"type": "CircleCollider2D", "radius": "big"})", R"({"type": "BoxCollider2D", "layer": 32})"}) {
        const nlohmann::json badTree = {{"name", "Bad"}, {"components", {nlohmann::json::parse(bad)}}};
        EXPECT_THROW(TemplateLibrary::Build(badTree, nullptr, nullptr, "Bad"), TemplateError) << bad;
    }
}

}  // namespace
