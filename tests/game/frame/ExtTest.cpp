/*
 * Checks the Ext helpers: random picks, circle and box overlap, distances and angles, vector
 * conversion, list membership, scene nodes and time. The random tests seed the generator first, so
 * their many draws repeat from run to run. Table-driven cases sit right on the limits, such as
 * touching edges or the ends of the roll range, because that is where a changed comparison would
 * show. The scene tests make a Scene active before creating nodes and hold Refs to see which nodes
 * survive.
 */
#include "game/frame/Ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace {

// Returns the text of the exception. If nothing is thrown, "no error" comes back and the
// comparison with the expected message fails.
template <class F>
std::string ErrorMessage(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(ExtRandom, EmptyListsAreProgrammingErrors) {
    std::vector<int> empty;
    EXPECT_THROW(Ext::RandomItem(empty), std::out_of_range);
    EXPECT_THROW(Ext::RemoveRandom(empty), std::out_of_range);
    EXPECT_EQ(ErrorMessage([&] { Ext::RandomItem(empty); }), "Cannot select a random item from an empty list");
    EXPECT_EQ(ErrorMessage([&] { Ext::RemoveRandom(empty); }), "Cannot remove a random item from an empty list");
}

TEST(ExtRandom, RandomItemReachesEveryElement) {
    Random::InitState(7);
    const std::vector<int> list{10, 20, 30, 40};
    std::set<int> seen;
    // With 400 fairly even draws over four elements, missing one is practically impossible, so a
    // gap means an index that cannot be reached.
    for (int i = 0; i < 400; ++i) seen.insert(Ext::RandomItem(list));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
}

TEST(ExtRandom, RemoveRandomTakesOutThePickedElementAndKeepsTheOrderOfTheRest) {
    Random::InitState(11);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> picked;
    // Each call shortens the list by one, which ends the loop after six rounds.
    while (!list.empty()) {
        const std::vector<int> before = list;
        const int item = Ext::RemoveRandom(list);
        picked.push_back(item);
        std::vector<int> expected = before;
        // The values are distinct, so find hits the very element that was taken out and the rest
        // must match in order.
        expected.erase(std::find(expected.begin(), expected.end(), item));
        EXPECT_EQ(list, expected);
    }
    // Sorted, the picks must give back the original list: nothing lost and nothing returned twice.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

struct RollCase {
    int value;
    bool canPass;
    bool canFail;
};

class ExtRoll : public ::testing::TestWithParam<RollCase> {};

// The draw is 1 to 99: 0 never passes, 1 sometimes does, 98 sometimes fails, 99 never fails.
TEST_P(ExtRoll, OutcomesOverManyDraws) {
    Random::InitState(3);
    bool passed = false, failed = false;
    // The conditional selects one of the two variables, and the assignment sets that one. After
    // the loop both are true only if both outcomes came up.
    for (int i = 0; i < 5000; ++i) (Ext::Roll(GetParam().value) ? passed : failed) = true;
    EXPECT_EQ(passed, GetParam().canPass);
    EXPECT_EQ(failed, GetParam().canFail);
}

// -5 and 100 lie outside the range of the draw and act like 0 and 99: the chance stops at no and
// yes instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Values, ExtRoll,
                         ::testing::Values(RollCase{-5, false, true}, RollCase{0, false, true},
                                           RollCase{1, true, true}, RollCase{50, true, true},
                                           RollCase{98, true, true}, RollCase{99, true, false},
                                           RollCase{100, true, false}));

struct CircleCase {
    const char* name;
    Vector2 centre;
    float radius;
    bool hits;
};

class ExtCircleAndBounds : public ::testing::TestWithParam<CircleCase> {};

// The box spans x 8..12 and y 9..11.
TEST_P(ExtCircleAndBounds, AgainstABoxAwayFromTheOrigin) {
    // The second part is the full size, not the half: 10 plus or minus 2 in x and 10 plus or minus
    // 1 in y.
    const Bounds box{{10, 10, 0}, {4, 2, 0}};
    EXPECT_EQ(Ext::IntersectCircleAndBounds(GetParam().centre, GetParam().radius, box), GetParam().hits)
        << GetParam().name;
}

// A distance equal to the radius does not count as a hit. The corner cases measure from (13, 12)
// to the corner (12, 11), about 1.414, so 1.2 misses and 1.5 hits. Merely widening the box by the
// radius would wrongly accept both.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtCircleAndBounds,
    ::testing::Values(CircleCase{"touching the left edge", {7, 10}, 1, false},
                      CircleCase{"overlapping the left edge", {7, 10}, 1.01f, true},
                      CircleCase{"touching the top edge", {10, 12}, 1, false},
                      CircleCase{"overlapping the right edge", {12.5f, 9.5f}, 0.6f, true},
                      CircleCase{"near the corner but outside", {13, 12}, 1.2f, false},
                      CircleCase{"over the corner", {13, 12}, 1.5f, true},
                      CircleCase{"centre inside", {9, 10}, 0.1f, true},
                      CircleCase{"far away", {0, 0}, 5, false}));

TEST(ExtGeometry, NodeDistancesUseThePlaneAndDirectionsTheFullDifference) {
    Scene scene;
    // Create takes no scene, so one is made active before the nodes are created.
    scene.MakeActive();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform().SetPosition({1, 1, 0});
    b->transform().SetPosition({4, 5, 12});

    // The plane differences 3 and 4 give 5, and the 12 in z is left out. The limit of IsClose is
    // inclusive: 5 passes and 4.99 does not.
    EXPECT_FLOAT_EQ(Ext::DistanceTo(a->transform(), b->transform()), 5.f);
    EXPECT_TRUE(Ext::IsClose(a->transform(), b->transform(), 5.f));
    EXPECT_FALSE(Ext::IsClose(a->transform(), b->transform(), 4.99f));
    EXPECT_TRUE(Ext::IsClose(a->transform(), Vector2{1, 3}, 2.f));
    EXPECT_FALSE(Ext::IsClose(a->transform(), Vector2{1, 3}, 1.99f));

    // (3, 4, 12) has length 13: the plane part of the unit vector is (3/13, 4/13).
    const Vector2 dir = Ext::DirectionTo(a->transform(), b->transform());
    // With a height difference the result is shorter than 1 in the plane, here 5/13. Code that
    // multiplies it by a speed moves more slowly than that speed.
    EXPECT_FLOAT_EQ(dir.x, 3.f / 13);
    EXPECT_FLOAT_EQ(dir.y, 4.f / 13);
}

TEST(ExtGeometry, PointForms) {
    // Between points z does count, unlike between nodes: the root of 4 + 9 + 36 is 7.
    EXPECT_FLOAT_EQ(Ext::DistanceTo(Vector3{0, 0, 0}, Vector3{2, 3, 6}), 7.f);
    EXPECT_FLOAT_EQ(Ext::DistanceTo(Vector2{0, 0}, Vector2{3, 4}), 5.f);
    const Vector3 dir = Ext::DirectionTo(Vector3{1, 1, 1}, Vector3{1, 1, 3});
    EXPECT_EQ(dir, (Vector3{0, 0, 1}));
    EXPECT_TRUE(Ext::IsZero({0, 0}));
    // Small rounding leftovers count as zero; the tolerance lies between 1e-6 and 1e-4.
    EXPECT_TRUE(Ext::IsZero({1e-6f, 0}));
    EXPECT_FALSE(Ext::IsZero({1e-4f, 0}));
}

struct AngleCase {
    Vector2 v;
    float degrees;
};

class ExtAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ExtAngle, IsInZeroTo360) {
    EXPECT_NEAR(Ext::Angle(GetParam().v), GetParam().degrees, 1e-4f);
    // The Vector3 form must ignore z, so the 5 may not change the angle.
    EXPECT_NEAR(Ext::Angle(Vector3{GetParam().v.x, GetParam().v.y, 5}), GetParam().degrees, 1e-4f);
}

// Directions below the x axis have a negative angle and are shifted by 360: (0, -1) goes from -90
// to 270. For the last row the shifted sum would round to exactly 360 in a float, outside the
// half-open range.
INSTANTIATE_TEST_SUITE_P(Directions, ExtAngle,
                         ::testing::Values(AngleCase{{1, 0}, 0}, AngleCase{{1, 1}, 45}, AngleCase{{0, 1}, 90},
                                           AngleCase{{-1, 0}, 180}, AngleCase{{0, -1}, 270},
                                           AngleCase{{1, -1}, 315},
                                           // a hair below the x axis must not come out as 360
                                           AngleCase{{1, -1e-9f}, 0}));

TEST(ExtVectors, RotateAndConvert) {
    // A positive angle turns counter-clockwise, x towards y, and z passes through untouched.
    const Vector3 r = Ext::Rotate({1, 0, 2}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    EXPECT_FLOAT_EQ(r.z, 2);
    const Vector3 back = Ext::Rotate({0, 2, 0}, -90);
    EXPECT_NEAR(back.x, 2, 1e-6f);
    EXPECT_NEAR(back.y, 0, 1e-6f);

    EXPECT_EQ(Ext::Vector2D({1, 2, 3}), (Vector2{1, 2}));
    EXPECT_EQ(Ext::Vector3D({1, 2}), (Vector3{1, 2, 0}));
    // Parts are cut towards zero, so -1.7 becomes -1 and not -2 as rounding down would give.
    EXPECT_EQ(Ext::ToVector3Int(Vector3{-1.7f, 2.9f, 3.5f}), (Vector3Int{-1, 2, 3}));
    EXPECT_EQ(Ext::ToVector3Int(Vector2{-0.5f, 7.99f}), (Vector3Int{0, 7, 0}));
}

enum class Kind { sword, bow, helmet, boots };

// An empty list of wanted items splits the two: none of them is found, so ContainsOneOrMore is
// false, while nothing is missing, so ContainsAll is true.
TEST(ExtContains, OneOrMoreAndAll) {
    const std::vector<Kind> list{Kind::sword, Kind::helmet};
    EXPECT_TRUE(Ext::ContainsOneOrMore(list, {Kind::bow, Kind::helmet}));
    EXPECT_FALSE(Ext::ContainsOneOrMore(list, {Kind::bow, Kind::boots}));
    EXPECT_FALSE(Ext::ContainsOneOrMore(list, {}));
    EXPECT_TRUE(Ext::ContainsAll(list, {Kind::helmet, Kind::sword}));
    EXPECT_FALSE(Ext::ContainsAll(list, {Kind::helmet, Kind::bow}));
    EXPECT_TRUE(Ext::ContainsAll(list, {}));

    // The same questions with a vector in place of a braced list: sword is in, boots is not.
    const std::vector<Kind> types{Kind::sword, Kind::boots};
    EXPECT_TRUE(Ext::ContainsOneOrMore(list, types));
    EXPECT_FALSE(Ext::ContainsAll(list, types));
}

TEST(ExtText, FirstLetterToUpperCase) {
    EXPECT_EQ(Ext::FirstLetterToUpperCase("sword"), "Sword");
    EXPECT_EQ(Ext::FirstLetterToUpperCase("Axe"), "Axe");
    // A first character without an upper case form is left as it is and is no error.
    EXPECT_EQ(Ext::FirstLetterToUpperCase("1st"), "1st");
    EXPECT_THROW(Ext::FirstLetterToUpperCase(""), std::invalid_argument);
    EXPECT_EQ(ErrorMessage([] { Ext::FirstLetterToUpperCase(""); }), "There is no first letter");
}

TEST(ExtScene, SetScaleFlattensZ) {
    Scene scene;
    scene.MakeActive();
    GameObject* o = GameObject::Create("o");
    Ext::SetScale(o->transform(), 2.5f);
    // z becomes 0, not 2.5 and not the former value, so anything that depends on depth scale is
    // lost.
    EXPECT_EQ(o->transform().LocalScale(), (Vector3{2.5f, 2.5f, 0}));
}

TEST(ExtScene, ClearDestroysEveryChildButNotTheNodeItself) {
    Scene scene;
    scene.MakeActive();
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", &parent->transform());
    GameObject* b = GameObject::Create("b", &parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", &b->transform());
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> refParent(parent), refA(a), refB(b), refGrandchild(grandchild);

    Ext::Clear(parent->transform());
    // The checks wait for the flush, so they hold whether children go at once or only when pending
    // destructions are carried out.
    scene.FlushDestroyed();

    EXPECT_TRUE(refParent);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refGrandchild);
    EXPECT_EQ(parent->transform().ChildCount(), 0);
}

TEST(ExtTime, TotalSecondsTruncatesTowardZero) {
    using namespace std::chrono;
    const sys_days newYear2020 = year{2020} / January / 1;
    EXPECT_EQ(Ext::TotalSeconds(system_clock::time_point(newYear2020)), 1577836800);
    // 1.999 seconds count as 1. Before the epoch the cut also goes towards zero, so -1.5 gives -1
    // rather than -2.
    EXPECT_EQ(Ext::TotalSeconds(system_clock::time_point(newYear2020) + milliseconds(1999)), 1577836801);
    EXPECT_EQ(Ext::TotalSeconds(system_clock::time_point() - milliseconds(1500)), -1);
}

}  // namespace
