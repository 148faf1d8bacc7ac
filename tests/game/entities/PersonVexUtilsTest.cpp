/*
 * Checks two helpers of VexUtils that work on persons. getPerson finds the person an object
 * belongs to by searching upward, and Drag and DragForce pull a person toward another object
 * through the tween kept in its dragTween. The drag tests step frames to see where the pull stands
 * midway and where it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class PersonVexUtilsTest : public PersonFixture {
protected:
    Person* Target(Vector3 at = {}) { return Spawn(MakeData("TargetData", {{StatusType::hp, 10}, {StatusType::team, 2}}), at); }
};

TEST_F(PersonVexUtilsTest, GetPersonLooksAtTheObjectThenItsNearestParent) {
    Person* outer = Target();
    GameObject* innerObject = GameObject::Create("inner", &outer->transform());
    Person* inner = innerObject->AddComponent<Person>();
    GameObject* leaf = GameObject::Create("leaf", &innerObject->transform());
    GameObject* stray = GameObject::Create("stray");

    EXPECT_EQ(VexUtils::getPerson(outer->gameObject()), outer);
    // This object has a person on itself and another above it; its own comes first.
    EXPECT_EQ(VexUtils::getPerson(*innerObject), inner);
    EXPECT_EQ(VexUtils::getPerson(*leaf), inner);
    EXPECT_EQ(VexUtils::getPerson(*stray), nullptr);
}

TEST_F(PersonVexUtilsTest, DragPullsTheBodyToTheOwnerOverTheDuration) {
    Person* target = Target();
    GameObject* owner = GameObject::Create("tongue");
    owner->transform().SetPosition({3, 0, 0});
    Step();
    VexUtils::Drag(owner->transform(), *target, 0.5f);
    EXPECT_TRUE(target->dragTween.IsActive());
    // The owner moving away later does not change where the pull ends.
    owner->transform().SetPosition({-10, 0, 0});
    // 15 frames are half of the 0.5 seconds. The limits are wide, so the test asks for a pull that
    // is under way and not for a certain easing.
    Step(15);
    const float half = target->transform().Position().x;
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 2.9f);
    Step(30);
    EXPECT_NEAR(target->GetComponent<Rigidbody2D>()->Position().x, 3, 1e-3f);
    EXPECT_FALSE(target->dragTween.IsActive());
}

TEST_F(PersonVexUtilsTest, NewDragReplacesTheRunningOneAndDragForceMovesTheTransform) {
    Person* target = Target();
    GameObject* owner = GameObject::Create("hook");
    owner->transform().SetPosition({0, 4, 0});
    Step();
    VexUtils::Drag(owner->transform(), *target, 1);
    // Keeps a handle to the first tween, since the next call puts another one into dragTween.
    const Tween first = target->dragTween;
    owner->transform().SetPosition({-2, 0, 0});
    VexUtils::DragForce(owner->transform(), *target, 0.25f);
    EXPECT_FALSE(first.IsActive());
    Step(30);
    EXPECT_NEAR(target->transform().Position().x, -2, 1e-3f);
    // The first drag aimed at a height of 4; ending near 0 shows that it no longer has any say.
    EXPECT_NEAR(target->transform().Position().y, 0, 0.05f);
}

}  // namespace
