/*
 * Checks positions, angles, turns and scales through chains of parents, and the tree operations
 * that change those chains. A pose consists of a position, an angle about z, a scale and a turn
 * that mirrors x; a child's world pose combines its own with those of all its parents. World poses
 * are kept between reads, so a write or a move in the tree has to reach everything below it. The
 * tests compare with worked-out values, with round trips through the inverse, and with a hierarchy
 * built afresh.
 */
#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/support/Probe.h"

using ::testing::ElementsAre;

namespace {
// An absolute limit for each axis, wide enough for the float rounding of sines, cosines and
// several levels of scale.
constexpr float Tolerance = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // A NaN makes these comparisons false and so counts as a failure. Returning a result with a
    // message lets EXPECT_TRUE print both vectors.
    if (std::fabs(actual.x - expected.x) <= Tolerance && std::fabs(actual.y - expected.y) <= Tolerance &&
        std::fabs(actual.z - expected.z) <= Tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A pose for one level of a hierarchy.
struct Pose {
    // The defaults form the identity pose, so a case can write {} for a level that does nothing,
    // or leave out the last members.
    Vector3 position{};
    float angle = 0;
    bool turned = false;
    Vector3 scale{1, 1, 1};
};

// Goes through the four public setters, so each call also exercises what they do to poses kept
// further down.
void Apply(Transform& t, const Pose& p) {
    t.SetLocalPosition(p.position);
    t.SetLocalAngle(p.angle);
    t.SetLocalTurned(p.turned);
    t.SetLocalScale(p.scale);
}
}  // namespace

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeActive(); }
    Transform& Make(const std::string& name, Transform* parent = nullptr) { return GameObject::Create(name, parent)->transform(); }
    Scene scene;
};

// Two levels of poses and a point below them. The child itself has no angle, turn or scale, so the
// expected angle and turn come from its parents.
struct WorldCase {
    const char* name;
    Pose grandparent;
    Pose parent;
    Vector3 childLocal;
    Vector3 expectedWorld;
    float expectedAngle;  // of a child with local angle 0
    bool expectedTurned;
};

void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class TransformWorldTest : public TransformTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(TransformWorldTest, ChildWorldPoseGoesThroughEveryParent) {
    const WorldCase& c = GetParam();
    Transform& grandparent = Make("grandparent");
    Transform& parent = Make("parent", &grandparent);
    Transform& child = Make("child", &parent);
    // The poses are set after the children are attached, so they have to reach objects that
    // already hang below.
    Apply(grandparent, c.grandparent);
    Apply(parent, c.parent);
    child.SetLocalPosition(c.childLocal);

    EXPECT_TRUE(Near(child.Position(), c.expectedWorld));
    // A child's origin in the world is its local position carried through the parent, so both ways
    // of asking must agree.
    EXPECT_TRUE(Near(parent.TransformPoint(c.childLocal), c.expectedWorld));
    EXPECT_NEAR(child.Angle(), c.expectedAngle, Tolerance);
    EXPECT_EQ(child.Turned(), c.expectedTurned);
    // The child's own world position maps back to its origin, and the parent's inverse gives back
    // the local position it started from.
    EXPECT_TRUE(Near(child.InverseTransformPoint(c.expectedWorld), {0, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(c.expectedWorld), c.childLocal));
}

// A point is scaled first, then rotated, then mirrored, then moved. In "TurnedAndRotated" (1, 0)
// rotates to (0, 1), which mirroring leaves alone; mirroring first would give (0, -1). In "Chain"
// the point (1, 0) is scaled to (2, 0), moved to (3, 0), rotated to (0, 3) and moved to (10, 3).
// Two turns cancel, since each one flips the same axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformWorldTest,
    ::testing::Values(
        WorldCase{"Translation", {{10, 0}}, {{1, 2}}, {3, 0}, {14, 2}, 0, false},
        WorldCase{"Scale", {}, {{1, 1}, 0, false, {2, 3, 1}}, {1, 1}, {3, 4}, 0, false},
        WorldCase{"Rotation", {}, {{0, 0}, 90}, {1, 0}, {0, 1}, 90, false},
        WorldCase{"RotationThenScale", {}, {{0, 0}, 90, false, {2, 2, 1}}, {1, 0}, {0, 2}, 90, false},
        WorldCase{"TurnMirrorsX", {}, {{0, 0}, 0, true}, {1, 0}, {-1, 0}, 0, true},
        WorldCase{"TurnedAtAPosition", {}, {{5, 1}, 0, true}, {2, 3}, {3, 4}, 0, true},
        WorldCase{"TurnedAndRotated", {}, {{0, 0}, 90, true}, {1, 0}, {0, 1}, 90, true},
        WorldCase{"TwoTurnsCancel", {{0, 0}, 0, true}, {{0, 0}, 0, true}, {1, 0}, {1, 0}, 0, false},
        // A turn below a rotation mirrors the angle: the parent faces left, rotated by -90.
        WorldCase{"TurnUnderARotation", {{0, 0}, 90}, {{0, 0}, 0, true}, {1, 0}, {0, -1}, 270, true},
        WorldCase{"Chain", {{10, 0}, 90}, {{1, 0}, 0, false, {2, 2, 1}}, {1, 0}, {10, 3}, 90, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, TheTurnMirrorsDirectionsAndAnglesBelowIt) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    parent.SetLocalTurned(true);
    child.SetLocalAngle(30);
    EXPECT_TRUE(Near(parent.Right(), {-1, 0, 0}));
    EXPECT_TRUE(Near(parent.Up(), {0, 1, 0}));
    // The angle is measured before mirroring, so it still reads 30 below a turned parent, although
    // the child's x axis points to the upper left.
    EXPECT_NEAR(child.Angle(), 30, Tolerance);
    EXPECT_TRUE(Near(child.EulerAngles(), {0, 180, 30}));
    EXPECT_TRUE(Near(child.LocalEulerAngles(), {0, 0, 30}));
    // The child's local x axis, turned by 30 degrees and then mirrored.
    EXPECT_TRUE(Near(child.Right(), {-std::cos(30 * Mathf::Deg2Rad), std::sin(30 * Mathf::Deg2Rad), 0}));
}

TEST_F(TransformTest, EulerAnglesReadAsTurnAndAngle) {
    Transform& t = Make("t");
    t.SetLocalEulerAngles({0, 180, -90});
    EXPECT_TRUE(t.LocalTurned());
    // Angles are read back in the range of a full circle, so -90 comes back as 270.
    EXPECT_TRUE(Near(t.LocalEulerAngles(), {0, 180, 270}));
    t.SetLocalEulerAngles({0, 170, 0});  // nearer 180 than 0: a turn
    EXPECT_TRUE(t.LocalTurned());
    // A y of 10 is nearer to 0 than to 180 and counts as no turn; 725 is two full circles and 5
    // degrees.
    t.SetLocalEulerAngles({0, 10, 725});
    EXPECT_FALSE(t.LocalTurned());
    EXPECT_NEAR(t.Angle(), 5, Tolerance);
}

TEST_F(TransformTest, SetPositionAndSetEulerAnglesRoundTripThroughParents) {
    Transform& root = Make("root");
    Transform& parent = Make("parent", &root);
    Transform& child = Make("child", &parent);
    // Rotation, turn and uneven scale are combined on two levels, so an inverse that undoes the
    // steps in the wrong order misses the target.
    Apply(root, {{3, -2}, 30, true, {2, 0.5f, 1}});
    Apply(parent, {{1, 4}, -75, false, {1.5f, 3, 1}});

    for (Vector3 target : {Vector3{0, 0}, Vector3{7.5f, -3.25f}, Vector3{-100, 42}}) {
        child.SetPosition(target);
        EXPECT_TRUE(Near(child.Position(), target));
        EXPECT_TRUE(Near(parent.TransformPoint(parent.InverseTransformPoint(target)), target));
        EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint({2, 1})), {2, 1}));
    }
    child.SetEulerAngles({0, 0, 45});
    EXPECT_NEAR(child.Angle(), 45, Tolerance);
    // The root is turned, so the child has to take a turn of its own to face the unturned way in
    // the world.
    EXPECT_FALSE(child.Turned());
    child.SetEulerAngles({0, 180, 200});
    EXPECT_NEAR(child.Angle(), 200, Tolerance);
    EXPECT_TRUE(child.Turned());
    // The last target was (-100, 42), and changing the angles did not move the child. Translate
    // adds along the world axes, giving (-99, 43) despite the child's angle of 200 and its turn.
    child.Translate({1, 1});
    EXPECT_TRUE(Near(child.Position(), {-99, 43}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseByDefault) {
    Transform& from = Make("from");
    Transform& to = Make("to");
    Transform& moved = Make("moved", &from);
    Apply(from, {{1, 1}, 0, false, {1, 1, 1}});
    // The new parent differs from the old one in position, angle, turn and scale, so each part of
    // the local pose has to be worked out anew to keep the world pose.
    Apply(to, {{-4, 2}, 90, true, {2, 2, 1}});
    Apply(moved, {{3, 0}, 10, false, {1, 1, 1}});
    const Vector3 world = moved.Position();
    const float angle = moved.Angle();

    moved.SetParent(&to);
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_TRUE(Near(moved.Position(), world));
    EXPECT_NEAR(moved.Angle(), angle, Tolerance);
    // The new parent is turned, so the moved object needs a local turn that cancels it.
    EXPECT_FALSE(moved.Turned());
    // Below a parent scaled by 2 the local scale has to become 0.5 for the world scale to stay 1.
    EXPECT_TRUE(Near(moved.LossyScale(), {1, 1, 1}));
    EXPECT_EQ(from.ChildCount(), 0);
    EXPECT_EQ(to.ChildCount(), 1);

    moved.SetParent(nullptr);
    EXPECT_EQ(moved.Parent(), nullptr);
    EXPECT_TRUE(Near(moved.Position(), world));
    // A root has nothing above it, so its local and world positions are the same.
    EXPECT_TRUE(Near(moved.LocalPosition(), world));
}

TEST_F(TransformTest, SetParentCanKeepTheLocalPoseInstead) {
    Transform& to = Make("to");
    Transform& moved = Make("moved");
    Apply(to, {{10, 0}, 0, true, {2, 2, 1}});
    moved.SetLocalPosition({1, 1});
    moved.SetLocalAngle(15);
    moved.SetParent(&to, false);
    EXPECT_TRUE(Near(moved.LocalPosition(), {1, 1}));
    EXPECT_NEAR(moved.LocalAngle(), 15, Tolerance);
    // The local point (1, 1) is scaled to (2, 2), mirrored to (-2, 2) and moved by (10, 0), which
    // gives (8, 2).
    EXPECT_TRUE(Near(moved.Position(), {8, 2}));
    EXPECT_TRUE(moved.Turned());
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& parent = Make("parent");
    Transform& a = Make("a", &parent);
    Transform& b = Make("b", &parent);
    Transform& c = Make("c", &parent);
    // Reads the children anew on each call, so one helper serves after every reordering.
    auto names = [&] {
        std::vector<std::string> out;
        for (Transform* t : parent.Children()) out.push_back(t->gameObject().Name());
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(c.GetSiblingIndex(), 2);

    // The moved child is taken out and put in at the index, and the others keep their order among
    // themselves.
    c.SetSiblingIndex(0);
    EXPECT_THAT(names(), ElementsAre("c", "a", "b"));
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    c.SetAsLastSibling();
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    b.SetAsFirstSibling();
    EXPECT_THAT(names(), ElementsAre("b", "a", "c"));
    a.SetSiblingIndex(99);  // past the end: last
    EXPECT_THAT(names(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(parent.GetChild(1), &c);
    // Reading is strict where SetSiblingIndex is lenient: with three children the valid indices
    // are 0 to 2.
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
    EXPECT_THROW(parent.GetChild(-1), std::out_of_range);

    // A root's index is its place among the scene's roots.
    Transform& other = Make("other");
    EXPECT_EQ(parent.GetSiblingIndex(), 0);
    EXPECT_EQ(other.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindByNameOrPath) {
    Transform& root = Make("root");
    Transform& view = Make("view", &root);
    Transform& eye = Make("eye", &view);
    Transform& hidden = Make("hidden", &root);
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(root.Find("view"), &view);
    EXPECT_EQ(root.Find("view/eye"), &eye);
    // An inactive child is found like any other.
    EXPECT_EQ(root.Find("hidden"), &hidden);
    EXPECT_EQ(root.Find("eye"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("view/nose"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(view.Find("eye"), &eye);
    // The relation covers all levels, so a grandchild counts as a child of the root.
    EXPECT_TRUE(eye.IsChildOf(&root));
    EXPECT_FALSE(root.IsChildOf(&eye));
    EXPECT_EQ(eye.Root(), &root);
}

TEST_F(TransformTest, ReparentingIntoAnInactiveParentDisablesAndBackEnables) {
    ProbeJournal journal;
    Transform& sleeping = Make("sleeping");
    sleeping.gameObject().SetActive(false);
    Transform& awake = Make("awake");
    Transform& mover = Make("mover", &awake);
    mover.gameObject().AddComponent<Probe>("m");
    // Drops the notes from adding the probe, so the checks below see just what reparenting causes.
    journal.Take();

    // The object's own active flag stays as it is; the inactive parent alone switches it off in
    // the hierarchy and fires OnDisable.
    mover.SetParent(&sleeping);
    EXPECT_THAT(journal.Take(), ElementsAre("m.OnDisable"));
    EXPECT_FALSE(mover.gameObject().ActiveInHierarchy());
    mover.SetParent(nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("m.OnEnable"));
    // Both the root level and this parent are active, so nothing changes in effect and no hook may
    // run.
    mover.SetParent(&awake);
    EXPECT_THAT(journal.Take(), ElementsAre());
}

TEST_F(TransformTest, AnObjectCannotBecomeAChildOfItselfOrOfItsOwnChild) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    Transform& grandchild = Make("grandchild", &child);
    EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
    // Hanging the root below its own grandchild would close a loop, and walks up to the root would
    // then not end.
    EXPECT_THROW(root.SetParent(&grandchild), std::invalid_argument);
    // The check has to come first in both modes, whether the world pose or the local pose is kept.
    EXPECT_THROW(child.SetParent(&grandchild, false), std::invalid_argument);
    // Nothing moved.
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(grandchild.Parent(), &child);
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(grandchild.ChildCount(), 0);
}

// World poses are kept between reads: every change above or at a transform must show in the next
// read below it, exactly as a hierarchy built afresh with the same local poses reads.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and work on what they
    // are given. "middle" starts below "top", "other" is a separate root, and the leaf that gets
    // read is not passed in.
    void (*change)(Transform& top, Transform& middle, Transform& other);
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class TransformChangeTest : public TransformTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TransformChangeTest, AKeptWorldPoseFollowsEveryChangeAbove) {
    Transform& top = Make("top");
    Transform& other = Make("other");
    Transform& middle = Make("middle", &top);
    Transform& leaf = Make("leaf", &middle);
    Apply(top, {{1, 2, 0}, 30, false, {2, 2, 1}});
    // Differs from "top" in position, angle, turn and scale, so a leaf that still shows the old
    // parent after a move is noticed.
    Apply(other, {{-4, 1, 0}, 0, true, {1, 3, 1}});
    Apply(middle, {{0.5f, -1, 0}, 15, true, {1, 0.5f, 1}});
    Apply(leaf, {{2, 1, 0}, 10, false, {1, 1, 1}});
    // Read first, so that every level keeps its pose.
    (void)leaf.Position();
    (void)leaf.Angle();

    GetParam().change(top, middle, other);

    // The same local poses in a fresh hierarchy, which has kept nothing yet.
    Transform* freshParent = nullptr;
    std::vector<const Transform*> chain;
    // Walks up from the leaf and inserts at the front, so the root comes first. The walk follows
    // the parents as they are after the change: a middle without a parent gives two levels, the
    // other cases three.
    for (const Transform* level = &leaf; level; level = level->Parent()) chain.insert(chain.begin(), level);
    for (const Transform* level : chain) {
        Transform& copy = Make(std::string("fresh ") + level->gameObject().Name(), freshParent);
        // Copies local values alone, so the fresh chain has to work out its world poses without
        // help from any kept one.
        Apply(copy, {level->LocalPosition(), level->LocalAngle(), level->LocalTurned(), level->LocalScale()});
        freshParent = &copy;
    }
    const Transform& fresh = *freshParent;
    // Compared exactly, since the same local values go through the same arithmetic; a tolerance
    // would hide the cases that change a value by the least step of a float.
    EXPECT_EQ(leaf.Position().x, fresh.Position().x);
    EXPECT_EQ(leaf.Position().y, fresh.Position().y);
    EXPECT_EQ(leaf.Angle(), fresh.Angle());
    EXPECT_EQ(leaf.Turned(), fresh.Turned());
    EXPECT_EQ(leaf.LossyScale().y, fresh.LossyScale().y);
    EXPECT_TRUE(Near(leaf.Right(), fresh.Right()));
}

// Each case changes something above the leaf whose pose was just read. Setting the angles of "top"
// to (0, 180, 30) leaves its angle at 30 and flips the turn alone, so a setter that compares just
// the angle would miss it.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChangeTest,
    ::testing::Values(
        ChangeCase{"TopMoves", [](Transform& top, Transform&, Transform&) { top.SetLocalPosition({5, -3, 0}); }},
        ChangeCase{"TopTurns", [](Transform& top, Transform&, Transform&) { top.SetLocalTurned(true); }},
        ChangeCase{"TopRotates", [](Transform& top, Transform&, Transform&) { top.SetLocalAngle(-75); }},
        ChangeCase{"TopScales", [](Transform& top, Transform&, Transform&) { top.SetLocalScale({0.5f, 4, 1}); }},
        ChangeCase{"TopSetsEulerAngles", [](Transform& top, Transform&, Transform&) { top.SetLocalEulerAngles({0, 180, 40}); }},
        ChangeCase{"MiddleSetsWorldPosition", [](Transform&, Transform& middle, Transform&) { middle.SetPosition({7, 7, 0}); }},
        ChangeCase{"MiddleSetsWorldAngles", [](Transform&, Transform& middle, Transform&) { middle.SetEulerAngles({0, 0, 100}); }},
        ChangeCase{"MiddleTranslates", [](Transform&, Transform& middle, Transform&) { middle.Translate({1, 1, 0}); }},
        ChangeCase{"MiddleMovesToAnotherParentKeepingItsLocalPose",
                   [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        ChangeCase{"MiddleMovesToAnotherParentKeepingItsWorldPose",
                   [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other); }},
        ChangeCase{"MiddleLeavesItsParent", [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
        ChangeCase{"MovedTwiceWithAReadBetween",
                   [](Transform& top, Transform& middle, Transform&) {
                       // Makes the kept poses of both levels below out of date; the read that
                       // follows renews the middle one but not the leaf.
                       top.SetLocalPosition({3, 3, 0});
                       (void)middle.Position();
                       // Now the middle is up to date and the leaf still is not, and after this
                       // second move both have to show (-2, 6) as the top's position.
                       top.SetLocalPosition({-2, 6, 0});
                   }},
        // A write of what is already there keeps the kept poses; anything else is a change, down
        // to the least step of a float and a turn that comes with the same angle.
        ChangeCase{"TopMovesByTheLeastStep",
                   [](Transform& top, Transform&, Transform&) { top.SetLocalPosition({std::nextafter(1.f, 2.f), 2, 0}); }},
        ChangeCase{"TopRotatesByTheLeastStep",
                   [](Transform& top, Transform&, Transform&) { top.SetLocalAngle(std::nextafter(30.f, 0.f)); }},
        ChangeCase{"TopTurnsKeepingItsAngle", [](Transform& top, Transform&, Transform&) { top.SetLocalEulerAngles({0, 180, 30}); }},
        ChangeCase{"MiddleTurnsKeepingItsWorldAngle",
                   [](Transform&, Transform& middle, Transform&) { middle.SetEulerAngles({0, 0, middle.EulerAngles().z}); }},
        ChangeCase{"UnchangedWritesThenAMoveAbove",
                   [](Transform& top, Transform& middle, Transform&) {
                       // Writing back the same value may leave the kept poses alone, but it must
                       // not stop later changes from being noticed.
                       top.SetLocalPosition(top.LocalPosition());
                       top.SetLocalTurned(top.LocalTurned());
                       // Goes from local to world and back, so rounding may make this a tiny real
                       // change; either way the leaf has to agree with the fresh chain.
                       middle.SetPosition(middle.Position());
                       middle.SetEulerAngles(middle.EulerAngles());
                       middle.SetLocalScale(middle.LocalScale());
                       (void)middle.Position();
                       // Moves the top from y 2 to 2.5 after the writes that changed nothing, and
                       // this has to reach the leaf.
                       top.SetLocalPosition({1, 2.5f, 0});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });
