/*
 * Checks an orthographic camera's mapping between world and screen, its fallback screen size and
 * the choice of the main camera. The projection test runs over a table of screens, sizes and
 * positions and derives the expected view from each; the other tests build a scene by hand. The
 * graphics and the scene are made current by explicit calls, and cameras created afterwards work
 * with them without being handed either.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"

namespace {

struct ProjectionCase {
    Vector2Int screen;
    // Half the height of the view in world units: 10 on a 1280x720 screen shows 20 units of height
    // and about 35.56 of width.
    float size;
    Vector3 position;
};

class CameraProjectionTest : public ::testing::TestWithParam<ProjectionCase> {
protected:
    CameraProjectionTest() : graphics(std::make_unique<NullBackend>()) {
        graphics.MakeCurrent();
        scene.MakeActive();
    }
    // Declared before the scene and so destroyed after it: the scene goes while the graphics still
    // exists.
    Graphics graphics;
    Scene scene;
};

TEST_P(CameraProjectionTest, MapsTheViewOntoTheScreenBothWays) {
    const ProjectionCase& c = GetParam();
    graphics.SetScreenSize(c.screen);
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(c.size);
    camera->transform().SetPosition(c.position);

    const float aspect = static_cast<float>(c.screen.x) / c.screen.y;
    EXPECT_FLOAT_EQ(camera->Aspect(), aspect);
    const Rect view = camera->ViewBounds();
    EXPECT_FLOAT_EQ(view.height, 2 * c.size);
    EXPECT_FLOAT_EQ(view.width, 2 * c.size * aspect);
    EXPECT_FLOAT_EQ(view.Center().x, c.position.x);
    EXPECT_FLOAT_EQ(view.Center().y, c.position.y);

    // The view's corners land on the screen's corners, y up from the bottom-left.
    const float tolerance = 1e-3f * std::max(c.screen.x, c.screen.y);
    // The tolerance is a thousandth of the longer side, 1.28 pixels at 1280, to leave room for
    // float rounding far from the origin.
    const Vector3 bottomLeft = camera->WorldToScreenPoint(Vector3(view.Min()));
    const Vector3 topRight = camera->WorldToScreenPoint(Vector3(view.Max()));
    EXPECT_NEAR(bottomLeft.x, 0, tolerance);
    EXPECT_NEAR(bottomLeft.y, 0, tolerance);
    EXPECT_NEAR(topRight.x, c.screen.x, tolerance);
    EXPECT_NEAR(topRight.y, c.screen.y, tolerance);
    const Vector3 centre = camera->WorldToScreenPoint(c.position);
    EXPECT_NEAR(centre.x, c.screen.x / 2.f, tolerance);
    EXPECT_NEAR(centre.y, c.screen.y / 2.f, tolerance);

    // The fixed point lies outside the view in some cases, for example with the camera at (120,
    // -35), so the mapping must not clamp to the screen. Depth has to survive the round trip as
    // well.
    for (const Vector3 world : {Vector3{c.position.x + 1.5f, c.position.y - 0.75f, 3}, Vector3{-7, 12, 0}}) {
        const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_FLOAT_EQ(back.z, world.z);
    }
    // One screen pixel right is one pixel's worth of world units.
    const Vector3 a = camera->ScreenToWorldPoint({10, 10, 0});
    const Vector3 b = camera->ScreenToWorldPoint({11, 10, 0});
    // The height divides for a step in x too, because pixels are square: 20 / 720 is about 0.028
    // units in the first case.
    EXPECT_NEAR(b.x - a.x, 2 * c.size / c.screen.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraProjectionTest,
                         ::testing::Values(ProjectionCase{{1280, 720}, 10, {0, 0, -10}}, ProjectionCase{{1280, 720}, 50, {120, -35, -10}},
                                           ProjectionCase{{720, 1280}, 5, {3.5f, 2, 0}}, ProjectionCase{{64, 64}, 2, {-1, -1, 0}},
                                           ProjectionCase{{1920, 1080}, 0.5f, {1000, 1000, 0}}));

TEST(CameraTest, WithoutGraphicsTheScreenIs1280By720) {
    // Stops the test if a Graphics is still current, since the fallback size applies only without
    // one.
    ASSERT_EQ(Graphics::Current(), nullptr);
    Scene scene;
    scene.MakeActive();
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::ScreenSize(), (Vector2Int{1280, 720}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.f / 720.f);
}

TEST(CameraTest, MainPrefersTheEnabledCameraTaggedMainCamera) {
    Scene scene;
    scene.MakeActive();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = GameObject::Create("first")->AddComponent<Camera>();
    Camera* second = GameObject::Create("second")->AddComponent<Camera>();
    // With no tag set, the camera made first is chosen.
    EXPECT_EQ(Camera::Main(), first);

    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    // Being disabled outweighs the tag, so the choice falls back to the untagged camera.
    EXPECT_EQ(Camera::Main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second);
    GameObject::DestroyImmediate(&second->gameObject());
    // The first camera's object is still inactive, so no candidate is left.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
