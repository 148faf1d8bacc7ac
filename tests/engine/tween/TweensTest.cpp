// The tween factories on the engine's own components: transforms, bodies, sprite renderers and
// any value through a getter and a setter.

#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {
// Compares axis by axis with a small tolerance, because going through a turned parent brings
// rounding. The text in when tells which moment failed, as the same check runs at half time and at
// the end.
void ExpectNear(Vector3 actual, Vector3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << when;
}
}  // namespace

class TweensTest : public TweenFixture {};

// One factory with the way to read back what it changes, so that a single test body serves all of
// them.
struct TransformCase {
    const char* name;
    std::function<Tween(Transform&)> start;
    // Reads the world or the local value, whichever the factory under test drives; an angle is
    // returned in x so that it fits the same type.
    std::function<Vector3(const Transform&)> read;
    // The value expected after half of the one second, under linear easing.
    Vector3 half;
    Vector3 end;
    friend void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }
};

class TransformTweenTest : public TweenFixture, public ::testing::WithParamInterface<TransformCase> {};

// Each transform is the child of a parent at (10, 0, 0), turned by 90 degrees, so that world and
// local values differ.
TEST_P(TransformTweenTest, ReachesHalfwayAndTheEnd) {
    Transform& parent = NewTransform({10, 0, 0}, "parent");
    parent.SetLocalAngle(90);
    Transform& child = NewTransform({10, 0, 0}, "child");
    // The expected values rest on the child staying at (10, 0, 0) in the world when it gets its
    // parent, which puts it at the parent's origin: world moves start from 10 and local moves from
    // 0.
    child.SetParent(&parent);
    // Set after the parenting, so the local angle starts at 0 whatever the new parent did to it.
    // Rotate then passes 45 on its way to 90.
    child.SetLocalAngle(0);
    // The factory's own curve is replaced, so half the time means half the way.
    GetParam().start(child).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(GetParam().read(child), GetParam().half, "at half time");
    Step(0.5f);
    ExpectNear(GetParam().read(child), GetParam().end, "at the end");
}

// MoveX, MoveY and MoveZ read the whole position, so the cases also fail if an axis that should
// rest is moved. For MoveY to -2 the world x has to stay 10.
INSTANTIATE_TEST_SUITE_P(
    Factories, TransformTweenTest,
    ::testing::Values(
        TransformCase{"Move", [](Transform& t) { return Tweens::Move(t, {14, 2, 0}, 1.f); },
                      [](const Transform& t) { return t.Position(); }, {12, 1, 0}, {14, 2, 0}},
        TransformCase{"MoveLocal", [](Transform& t) { return Tweens::MoveLocal(t, {4, 2, 0}, 1.f); },
                      [](const Transform& t) { return t.LocalPosition(); }, {2, 1, 0}, {4, 2, 0}},
        TransformCase{"MoveX", [](Transform& t) { return Tweens::MoveX(t, 14, 1.f); },
                      [](const Transform& t) { return t.Position(); }, {12, 0, 0}, {14, 0, 0}},
        TransformCase{"MoveY", [](Transform& t) { return Tweens::MoveY(t, -2, 1.f); },
                      [](const Transform& t) { return t.Position(); }, {10, -1, 0}, {10, -2, 0}},
        TransformCase{"MoveZ", [](Transform& t) { return Tweens::MoveZ(t, 4, 1.f); },
                      [](const Transform& t) { return t.Position(); }, {10, 0, 2}, {10, 0, 4}},
        TransformCase{"ScaleUniform", [](Transform& t) { return Tweens::Scale(t, 2.f, 1.f); },
                      [](const Transform& t) { return t.LocalScale(); }, {1.5f, 1.5f, 1.5f}, {2, 2, 2}},
        TransformCase{"Scale", [](Transform& t) { return Tweens::Scale(t, Vector3{3, 1, 0}, 1.f); },
                      [](const Transform& t) { return t.LocalScale(); }, {2, 1, 0.5f}, {3, 1, 0}},
        TransformCase{"Rotate", [](Transform& t) { return Tweens::Rotate(t, 90, 1.f); },
                      [](const Transform& t) { return Vector3{t.LocalAngle(), 0, 0}; }, {45, 0, 0}, {90, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, MovesOfDifferentAxesShareATransform) {
    Transform& t = NewTransform();
    Tweens::MoveX(t, 4, 1.f).SetEase(Ease::Linear);
    Tweens::MoveY(t, 2, 0.5f).SetEase(Ease::Linear);
    // A tween that wrote the whole position from its own start would undo the other's axis. Here x
    // is halfway to 4 while y has finished, and both give 2.
    Step(0.5f);
    ExpectNear(t.Position(), {2, 2, 0}, "both halfway and one done");
    Step(0.5f);
    ExpectNear(t.Position(), {4, 2, 0}, "both done");
}

struct JumpCase {
    const char* name;
    // The number of arcs that share the time. With two, a quarter of the time is the top of the
    // first arc, so y is 1.5 of ground plus 2; half the time falls between the arcs, where y is
    // the ground alone, 2.
    int count;
    // Applies to the way along the ground only. Out-cubic at a quarter is 1 - 0.75 cubed =
    // 0.578125, so x is 2.3125, while the arc still adds its 1.5.
    Ease ease;
    // Samples at each quarter of the time: (x, y) with the arcs added to y.
    std::vector<Vector2> quarters;
    friend void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }
};

class JumpTweenTest : public TweenFixture, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTweenTest, ArcsRiseAndFallOverTheTimeAndLandOnTheEnd) {
    Transform& t = NewTransform({0, 1, 0});
    // The 2 is the height of an arc above the ground path, and the final 1 is the time for the
    // whole jump, not for one arc.
    Tween jump = Tweens::Jump(t, {4, 3, 0}, 2.f, GetParam().count, 1.f).SetEase(GetParam().ease);
    for (std::size_t i = 0; i < GetParam().quarters.size(); ++i) {
        Step(0.25f);
        EXPECT_NEAR(t.Position().x, GetParam().quarters[i].x, 1e-3f) << "quarter " << i + 1;
        EXPECT_NEAR(t.Position().y, GetParam().quarters[i].y, 1e-3f) << "quarter " << i + 1;
    }
    EXPECT_FALSE(jump.IsActive());
    // Exact, since no remainder of the arc may be left on y after landing.
    EXPECT_EQ(t.Position(), Vector3(4, 3, 0));
}

// From (0, 1) to (4, 3), arcs 2 high. One arc: 4 s (1 - s) × 2 at s = 1/4 is 1.5, at 1/2 it is 2.
INSTANTIATE_TEST_SUITE_P(
    Jumps, JumpTweenTest,
    ::testing::Values(JumpCase{"OneLinear", 1, Ease::Linear, {{1, 1.5f + 1.5f}, {2, 2 + 2}, {3, 2.5f + 1.5f}, {4, 3}}},
                      JumpCase{"TwoLinear", 2, Ease::Linear, {{1, 1.5f + 2}, {2, 2}, {3, 2.5f + 2}, {4, 3}}},
                      // The ground path eases (out-cubic: 0.875 at half time); the arc keeps to the time.
                      JumpCase{"OneOutCubic", 1, Ease::OutCubic, {{4 * 0.578125f, 1 + 2 * 0.578125f + 1.5f},
                                                                  {4 * 0.875f, 1 + 2 * 0.875f + 2},
                                                                  {4 * 0.984375f, 1 + 2 * 0.984375f + 1.5f},
                                                                  {4, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, FadeAndColourChangeTheSpriteRenderer) {
    GameObject* object = GameObject::Create("sprite");
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetColor({1, 1, 0, 1});
    // Fading may touch the alpha alone; red and green are compared exactly to show that they are
    // not rewritten with other values.
    Tweens::Fade(*renderer, 0.f, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(renderer->GetColor().r, 1.f);
    EXPECT_EQ(renderer->GetColor().g, 1.f);
    EXPECT_NEAR(renderer->GetColor().a, 0.5f, 1e-5f);
    Step(0.5f);
    EXPECT_EQ(renderer->GetColor().a, 0.f);

    // Starts from what the fade left, (1, 1, 0, 0), so at half time green has fallen to 0.5 and
    // alpha has risen to 0.5.
    Tweens::ColorTo(*renderer, Color::Red(), 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(renderer->GetColor().g, 0.5f, 1e-5f);
    EXPECT_NEAR(renderer->GetColor().a, 0.5f, 1e-5f);
    Step(0.5f);
    EXPECT_EQ(renderer->GetColor(), Color::Red());
}

TEST_F(TweensTest, GenericTweensDriveAnyValueOfATarget) {
    GameObject* object = GameObject::Create("holder");
    Transform* target = &object->transform();
    Vector2 point{1, 1};
    Color colour = Color::White();
    // The value lives in a local variable, not in the target. The target only gives the tween an
    // owner, which is how KillTweensOf finds it below.
    Tweens::To(*target, [&] { return point; }, [&](Vector2 p) { point = p; }, Vector2{3, 5}, 1.f).SetEase(Ease::Linear);
    Tweens::To(*target, [&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(point.x, 2.f, 1e-5f);
    EXPECT_NEAR(point.y, 3.f, 1e-5f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    // Both tweens are only half done, so both are counted. Ending them here also means that no
    // setter can run after the captured locals are gone.
    EXPECT_EQ(Tweens::KillTweensOf(*target), 2);
}

// Has its own set-up instead of TweenFixture because a body also needs a physics world, and its
// moves show only once that world is stepped.
class BodyTweenTest : public ::testing::Test {
protected:
    BodyTweenTest() {
        world.MakeCurrent();
        scene.MakeActive();
        manager.MakeCurrent();
        // Made last, when the world, the scene and the manager are all in place.
        body = GameObject::Create("body")->AddComponent<Rigidbody2D>();
    }
    // A frame: the tweens, then the physics step of the next frame.
    void Frame(float seconds) {
        // The order matters: the tween hands the body its next position and the physics step
        // carries it out. Reversed, the body would lag a frame behind the tween.
        manager.Step(seconds, seconds);
        world.Step(seconds);
    }
    // Declared before the scene, so it is destroyed after the scene and the manager.
    PhysicsWorld world;
    Scene scene;
    TweenManager manager;
    Rigidbody2D* body = nullptr;
};

TEST_F(BodyTweenTest, BodyMoveGoesThroughThePhysicsStep) {
    Tween move = Tweens::Move(*body, {1, 0.5f}, 1.f).SetEase(Ease::Linear);
    // Steps the tweens alone, leaving out the physics, to tell the two stages apart.
    manager.Step(0.5f, 0.5f);
    // A body move, not a teleport: the body gets there with the next physics step.
    EXPECT_EQ(body->Position(), Vector2(0, 0));
    // A short physics step is enough for the whole way: the body must reach the tween's halfway
    // point (0.5, 0.25), however little time the world is given.
    world.Step(0.02f);
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0.25f, 1e-3f);
    Frame(0.5f);
    EXPECT_NEAR(body->Position().x, 1.f, 1e-3f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(BodyTweenTest, BodyJumpLandsOnTheEnd) {
    Tweens::Jump(*body, {2, 0}, 1.f, 1, 1.f).SetEase(Ease::Linear);
    // Halfway along a flat path of 2 units, x is 1 and the single arc of height 1 is at its top,
    // so y is 1.
    Frame(0.5f);
    EXPECT_NEAR(body->Position().x, 1.f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 1.f, 1e-3f);
    Frame(0.5f);
    EXPECT_NEAR(body->Position().x, 2.f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0.f, 1e-3f);
}
