/*
 * Checks which sprite ends up on top within one layer: the sorting order decides first, then the
 * height of the foot, then the order of creation, while a sorting group makes its sprites sort
 * against others as one. The drawing tests overlap single-colour sprites and read a pixel that
 * they share. The last test fills a DrawOrder directly and checks the sorted entries instead of a
 * picture.
 */
#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SortingGroup.h"
#include "tests/engine/render/DrawingFixture.h"

namespace {

// Sprites one unit square standing on their feet: the pivot is the middle of the lower edge.
constexpr Vector2 Feet{0.5f, 0.f};

struct DepthCase {
    const char* name;
    // World y of the sprite's position, which the Feet pivot places on its lower edge.
    float redFoot;
    int redOrder;
    float blueFoot;
    int blueOrder;
    bool redFirstCreated;
    Rgb expected;  // where the two overlap
};
void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

// Uses WithParamInterface because DrawingFixture already derives from ::testing::Test, and
// TestWithParam would bring in a second copy of that base.
class DrawOrderDepthTest : public DrawingFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DrawOrderDepthTest, LowerFeetDrawNearerWithinAnOrder) {
    const DepthCase& c = GetParam();
    auto add = [&](Rgb colour, float foot, int order) { AddSprite(MakeSprite(SolidTexture(colour), Feet), {0, foot, 0}, order); };
    if (c.redFirstCreated) {
        add(PureRed, c.redFoot, c.redOrder);
        add(PureBlue, c.blueFoot, c.blueOrder);
    } else {
        add(PureBlue, c.blueFoot, c.blueOrder);
        add(PureRed, c.redFoot, c.redOrder);
    }
    // The point lies inside both squares in each case: feet at 0 and 0.3 cover y 0 to 1 and 0.3 to
    // 1.3, and feet at -0.3 and -0.1 reach up to 0.7 and 0.9.
    EXPECT_EQ(WorldPixel(Draw(), {0.1f, 0.6f}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderDepthTest,
    ::testing::Values(DepthCase{"lowerFootMadeFirstOnTop", 0.f, 0, 0.3f, 0, true, PureRed},
                      DepthCase{"lowerFootMadeLastOnTop", 0.f, 0, 0.3f, 0, false, PureRed},
                      DepthCase{"equalFeetLaterCreatedOnTop", 0.2f, 0, 0.2f, 0, true, PureBlue},
                      DepthCase{"equalFeetLaterCreatedOnTopOther", 0.2f, 0, 0.2f, 0, false, PureRed},
                      DepthCase{"negativeFeetToo", -0.3f, 0, -0.1f, 0, false, PureRed},
                      DepthCase{"orderBeatsDepth", 0.f, 0, 0.3f, 1, true, PureBlue}),
    [](const auto& info) { return std::string(info.param.name); });

// A hero (body and a weapon in its hand, the weapon of a higher order) under a sorting group,
// and a tall tree made after it whose trunk stands at y 0.3.
class DrawOrderGroupTest : public DrawingFixture {
protected:
    DrawOrderGroupTest() {
        hero = GameObject::Create("hero");
        group = hero->AddComponent<SortingGroup>();
        // The same order as the tree's, so that foot height alone decides between hero and tree.
        // The weapon's 11 counts only against the body while the group is enabled.
        group->SetSortingOrder(10);
        body = GameObject::Create("view", &hero->transform())->AddComponent<SpriteRenderer>();
        body->SetSprite(MakeSprite(SolidTexture(PureGreen), Feet));
        body->SetSortingOrder(10);
        GameObject* hand = GameObject::Create("hand", &hero->transform());
        hand->transform().SetLocalPosition({0.6f, 0.2f, 0});
        weapon = GameObject::Create("weapon", &hand->transform())->AddComponent<SpriteRenderer>();
        weapon->SetSprite(MakeSprite(SolidTexture(PureRed), Feet));
        weapon->SetSortingOrder(11);
        AddSprite(MakeSprite(SolidTexture(PureBlue, 32, 32), Feet), {0.5f, 0.3f, 0}, 10);
    }
    void StandAt(float y) { hero->transform().SetPosition({0, y, 0}); }

    GameObject* hero = nullptr;
    SortingGroup* group = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* weapon = nullptr;
    // With the hero at y 0 the weapon covers x 0.1 to 1.1 and y 0.2 to 1.2; at y 0.5 it covers y
    // 0.7 to 1.7. The tree covers x -0.5 to 1.5 and y 0.3 to 2.3. This point is in both each time
    // and clear of the body, which ends at x 0.5.
    const Vector2 weaponOverTree{0.8f, 1.0f};
};

TEST_F(DrawOrderGroupTest, TheWeaponGoesInFrontOfAndBehindTheTreeWithItsActor) {
    StandAt(0);
    EXPECT_EQ(WorldPixel(Draw(), weaponOverTree), PureRed);
    // Behind the trunk: the tree hides the weapon although the weapon's order is higher.
    StandAt(0.5f);
    EXPECT_EQ(WorldPixel(Draw(), weaponOverTree), PureBlue);
}

TEST_F(DrawOrderGroupTest, InsideTheGroupTheSpritesKeepTheirOwnOrder) {
    StandAt(0);
    // The weapon's foot is above the body's, but its order puts it over the body.
    EXPECT_EQ(WorldPixel(Draw(), {0.3f, 0.6f}), PureRed);
    // One below the body's 10, so the same point, which both sprites cover, now shows the body.
    weapon->SetSortingOrder(9);
    EXPECT_EQ(WorldPixel(Draw(), {0.3f, 0.6f}), PureGreen);
}

TEST_F(DrawOrderGroupTest, ADisabledGroupLeavesItsSpritesToSortAlone) {
    StandAt(0.5f);
    group->SetEnabled(false);
    // Sorting alone, the weapon's 11 beats the tree's 10, although its foot at 0.7 is above the
    // trunk's 0.3.
    EXPECT_EQ(WorldPixel(Draw(), weaponOverTree), PureRed);
}

// A NaN compares false with every number, so using it directly as a sort key would break the
// strict weak ordering that std::sort requires.
TEST(DrawOrderTest, ANanFootSortsAsGroundLevelInsteadOfBreakingTheOrder) {
    Graphics layers(std::make_unique<OffscreenBackend>(Vector2Int{8, 8}));
    Scene scene;
    scene.MakeActive();
    DrawOrder order;
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < 40; ++i) renderers.push_back(GameObject::Create("s")->AddComponent<SpriteRenderer>());
    // Every third foot is NaN, 14 of the 40; the rest repeat the values -2 to 2, so equal keys
    // occur as well.
    for (std::uint32_t i = 0; i < renderers.size(); ++i)
        order.AddSprite(*renderers[i], i % 3 == 0 ? std::nanf("") : static_cast<float>(i % 5) - 2.f, layers, i);
    order.Sort();
    ASSERT_EQ(order.Entries().size(), renderers.size());
    for (std::size_t i = 1; i < order.Entries().size(); ++i) {
        const DrawOrder::Entry& a = order.Entries()[i - 1];
        const DrawOrder::Entry& b = order.Entries()[i];
        // Neighbours must rise strictly, by key or, on equal keys, by sequence, which is unique
        // here.
        EXPECT_TRUE(a.key < b.key || (a.key == b.key && a.sequence < b.sequence)) << "at " << i;
    }
}

}  // namespace
