/*
 * Checks the switch between the normal camera size and the wide overview, and the zoom that joins
 * them. ButtonAction changes only the wanted size, which NeedSize reports; the camera itself moves
 * when ApproachNeedSize is called, once for each frame. Each call halves the remaining distance
 * until it is under a tenth, after which the lens stays put. The tests call these methods
 * directly, without running the engine's frames.
 */
#include "game/ui/minimap/Minimap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "tests/engine/support/EngineFixture.h"

namespace {
class MinimapTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = GameObject::Create("Camera");
        object->AddComponent<Camera>();
        camera = object->AddComponent<CameraFollow>();
        // Matches the size the minimap wants at the start, so a test begins with the lens at rest.
        camera->SetOrthographicSize(10);
    }
    // Frames of ApproachNeedSize until the lens stops changing (at most 100).
    int FramesToSettle() {
        // Returns how many calls changed the lens; the last one, which changed nothing, is not
        // counted. Exact comparison works because a settled lens is left untouched.
        for (int frames = 0; frames < 100; ++frames) {
            const float before = camera->OrthographicSize();
            minimap.ApproachNeedSize(*camera);
            if (camera->OrthographicSize() == before) return frames;
        }
        return 100;
    }

    Minimap minimap;
    // Only refers to the component, which belongs to the camera object made in SetUp.
    CameraFollow* camera = nullptr;
};

TEST_F(MinimapTest, TheButtonSwitchesBetweenTheNormalViewAndTheOverview) {
    EXPECT_FALSE(minimap.IsMinimap());
    EXPECT_EQ(minimap.NeedSize(), 10);
    minimap.ButtonAction();
    EXPECT_TRUE(minimap.IsMinimap());
    EXPECT_EQ(minimap.NeedSize(), 50);
    minimap.ButtonAction();
    EXPECT_FALSE(minimap.IsMinimap());
    EXPECT_EQ(minimap.NeedSize(), 10);
}

TEST_F(MinimapTest, TheLensClosesHalfTheGapEachFrameAndStopsWithinATenth) {
    minimap.ButtonAction();
    minimap.ApproachNeedSize(*camera);
    // From 10 towards 50 the distance is 40, so the first call adds 20 and the second adds 10.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 30);
    minimap.ApproachNeedSize(*camera);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 40);
    // 40 units of gap halve to under 0.1 in seven more frames, then the lens stays.
    EXPECT_EQ(FramesToSettle(), 7);
    EXPECT_NEAR(camera->OrthographicSize(), 50, 0.1f);
    // The lens stops short of the target and is not snapped onto it, so checks on a settled size
    // need a tolerance.
    EXPECT_LT(camera->OrthographicSize(), 50);
    // Back to the normal view, from wherever the zoom stood.
    minimap.ButtonAction();
    FramesToSettle();
    EXPECT_NEAR(camera->OrthographicSize(), 10, 0.1f);
}

TEST_F(MinimapTest, PressingTwiceMidZoomReturnsToTheNormalView) {
    minimap.ButtonAction();
    minimap.ApproachNeedSize(*camera);
    minimap.ButtonAction();
    // The lens had reached 30. Its distance of 20 falls below 0.1 after eight halvings, at about
    // 0.08.
    EXPECT_LT(FramesToSettle(), 10);
    EXPECT_NEAR(camera->OrthographicSize(), 10, 0.1f);
}

TEST_F(MinimapTest, ANewNormalSizeIsApproachedButTheOverviewKeepsItsOwn) {
    minimap.SetNormalSize(30);
    EXPECT_EQ(minimap.NeedSize(), 30);
    FramesToSettle();
    EXPECT_NEAR(camera->OrthographicSize(), 30, 0.1f);
    // Set during the overview, it waits for the overview to end.
    minimap.ButtonAction();
    minimap.SetNormalSize(20);
    EXPECT_EQ(minimap.NeedSize(), 50);
    minimap.ButtonAction();
    EXPECT_EQ(minimap.NeedSize(), 20);
}
}  // namespace
