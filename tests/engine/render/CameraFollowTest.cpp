/*
 * Checks how a camera follows a target: the offset, the lens size, the damping and the loss of the
 * target. The fixture points a CameraFollow at a target object; each test moves the target, runs
 * frames with Step and reads where the camera ended up.
 */
#include "engine/render/CameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/engine/support/EngineFixture.h"

namespace {
class CameraFollowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = GameObject::Create("Target");
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        follow = cameraObject->AddComponent<CameraFollow>();
        follow->SetFollow(&target->transform());
    }
    Vector3 CameraAt() const { return camera->transform().Position(); }

    GameObject* target = nullptr;
    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, StartsOnTheTargetAndAppliesTheLens) {
    target->transform().SetPosition({4, 3, 0});
    follow->SetOffset({1, -1});
    follow->SetOrthographicSize(7);
    Step();
    EXPECT_FLOAT_EQ(CameraAt().x, 5);
    EXPECT_FLOAT_EQ(CameraAt().y, 2);
    EXPECT_FLOAT_EQ(CameraAt().z, -10);  // the camera keeps its own depth
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7);
}

TEST_F(CameraFollowTest, DampingClosesTheSameShareOfTheGapWhateverTheFrameRate) {
    follow->SetDamping(0.5f);
    // The first frame puts the camera on the target at the origin, so the gap that opens next is
    // exactly 10.
    Step();
    target->transform().SetPosition({10, 0, 0});
    // One second at 60 frames and at 20 frames: the gap shrinks by e^-2 either way.
    Step(60, 1.f / 60);
    const float at60 = CameraAt().x;
    target->transform().SetPosition({0, 0, 0});
    // Snap returns the camera to the target at once, so the second run starts from the same gap as
    // the first.
    follow->Snap();
    target->transform().SetPosition({10, 0, 0});
    Step(20, 1.f / 20);
    // Damping 0.5 makes one second two time constants: 10 - 10 * e^-2 is about 8.65.
    EXPECT_NEAR(at60, 10 - 10 * std::exp(-2.f), 0.05f);
    EXPECT_NEAR(CameraAt().x, at60, 0.05f);
}

TEST_F(CameraFollowTest, ZeroDampingFollowsExactlyAndAGoneTargetLeavesTheCameraWhereItIs) {
    follow->SetDamping(0);
    Step();
    target->transform().SetPosition({-3, 8, 0});
    Step();
    EXPECT_FLOAT_EQ(CameraAt().x, -3);
    EXPECT_FLOAT_EQ(CameraAt().y, 8);
    GameObject::Destroy(target);
    Step(3);
    // Follow() has to report null once the target is destroyed, not a dangling pointer.
    EXPECT_EQ(follow->Follow(), nullptr);
    EXPECT_FLOAT_EQ(CameraAt().x, -3);
}
}  // namespace
