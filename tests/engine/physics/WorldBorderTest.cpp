/*
 * Drives a circular body against the four sides and one corner of a bordered area and checks that
 * its centre stays within, then that a child collider of the border is told apart from the body's
 * own. A second test pins that an area without width, or a zero last argument, throws.
 */
#include "engine/physics/WorldBorder.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

class WorldBorderTest : public PhysicsFixture {};

TEST_F(WorldBorderTest, KeepsBodiesInsideTheAreaAndIsRecognisable) {
    GameObject* border = WorldBorder::Create({{-5, 0, 0}, {10, 8, 1}});
    GameObject* actor = Body("actor", {-4, 4});
    Circle(actor, 0.4f);
    auto* body = actor->GetComponent<Rigidbody2D>();
    for (Vector2 dir : {Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}, Vector2{0, 1}, Vector2{-1, -1}}) {
        // The velocity is set again before each step, since contact can take it away; each
        // direction starts where the last one ended.
        for (int i = 0; i < 100; ++i) {
            body->SetVelocity(dir * 20);
            Step();
        }
        // Position plus size gives x from -5 to 5 and y from 0 to 8; 0.05 is tolerance.
        const Vector3 p = actor->transform().Position();
        EXPECT_GT(p.x, -5.05f);
        EXPECT_LT(p.x, 5.05f);
        EXPECT_GT(p.y, -0.05f);
        EXPECT_LT(p.y, 8.05f);
    }
    EXPECT_EQ(border->transform().ChildCount(), 4);
    EXPECT_TRUE(WorldBorder::IsBorder(*border->transform().GetChild(0)->gameObject().GetComponent<Collider2D>()));
    EXPECT_FALSE(WorldBorder::IsBorder(*actor->GetComponent<Collider2D>()));
    EXPECT_EQ(border->GetComponent<WorldBorder>()->Area().size.x, 10);
}

TEST_F(WorldBorderTest, RefusesAnAreaWithoutCells) {
    EXPECT_THROW(WorldBorder::Create({{0, 0, 0}, {0, 5, 1}}), std::invalid_argument);
    EXPECT_THROW(WorldBorder::Create({{0, 0, 0}, {5, 5, 1}}, nullptr, 0), std::invalid_argument);
}

}  // namespace
