// The helpers of Ext that take entities and persons.
#include "game/frame/Ext.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// PrintTo makes a failing case show its expected name instead of raw bytes.
struct MainTypeCase {
    std::vector<PersonType> types;
    const char* expected;
    friend void PrintTo(const MainTypeCase& c, std::ostream* os) { *os << c.expected; }
};

class MainTypeTest : public ::testing::TestWithParam<MainTypeCase> {};

// The answer depends on a fixed ranking of the types, not on their place in the list.
TEST_P(MainTypeTest, FirstByPriorityElseMonster) {
    EXPECT_EQ(Ext::GetMainType(GetParam().types), GetParam().expected);
}

// An empty list and a lone hero both fall back to monster. The pairs put the winner first in some
// cases and second in others, so taking the first or last entry would fail. Together they rank
// stone over animal, animal over fishing and fishing over environment, with miniboss over
// epicboss.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainTypeTest,
    ::testing::Values(MainTypeCase{{}, "monster"}, MainTypeCase{{PersonType::hero}, "monster"},
                      MainTypeCase{{PersonType::tree, PersonType::miniboss}, "miniboss"},
                      MainTypeCase{{PersonType::miniboss, PersonType::epicboss}, "miniboss"},
                      MainTypeCase{{PersonType::animal, PersonType::stone}, "stone"},
                      MainTypeCase{{PersonType::environment, PersonType::fishing}, "fishing"},
                      MainTypeCase{{PersonType::fishing, PersonType::animal}, "animal"}));

class EntityExtTest : public PersonFixture {};

// The offset lifts the centre of b's shape to (3, 4), which makes a 3-4-5 triangle: distance 5 and
// direction (0.6, 0.8). Measuring between the transforms would give 3 and (1, 0).
TEST_F(EntityExtTest, DirectionAndDistanceGoBetweenTheCentresOfTheShapes) {
    PersonData* data = MakeData("ShapeData", {{StatusType::hp, 1}});
    Person* a = Spawn(data);
    Person* b = Spawn(data, {3, 0, 0});
    b->GetComponent<BoxCollider2D>()->SetOffset({0, 4});
    EXPECT_NEAR(Ext::DistanceTo(*a, *b), 5, 1e-4f);
    const Vector3 d = Ext::DirectionTo(*a, *b);
    EXPECT_NEAR(d.x, 0.6f, 1e-4f);
    EXPECT_NEAR(d.y, 0.8f, 1e-4f);
}

// The shapes are one unit wide, so the near edge lies 0.5 before the centre. At 2.4 the centre is
// beyond the range of 2 but the edge at 1.9 is inside it.
TEST_F(EntityExtTest, AttackRangeReachesTheOtherShapeNotItsCentre) {
    Person* you = Spawn(MakeData("YouData", {{StatusType::hp, 1}, {StatusType::atk_dst, 2}, {StatusType::viewdst, 10}}));
    PersonData* otherData = MakeData("OtherData", {{StatusType::hp, 1}});
    Person* inReach = Spawn(otherData, {2.4f, 0, 0});  // its edge at 1.9
    Person* outOfReach = Spawn(otherData, {2.5f, 0, 0});  // its edge exactly at 2: touching is not enough
    EXPECT_TRUE(Ext::IntersectAtkDst(*you, *inReach));
    EXPECT_FALSE(Ext::IntersectAtkDst(*you, *outOfReach));
    // The attack range never exceeds the view.
    you->statusList.SetValueOrCreateStatus(StatusType::viewdst, 1);
    // With a view of 1 the usable range is the smaller of 2 and 1, which no longer reaches the
    // edge at 1.9.
    EXPECT_FALSE(Ext::IntersectAtkDst(*you, *inReach));
}

TEST_F(EntityExtTest, TeamsHeroesAndConditions) {
    PersonData* hero = MakeData("HeroData", {{StatusType::hp, 1}, {StatusType::team, 1}}, {PersonType::hero}, 1001001);
    PersonData* tree = MakeData("TreeData", {{StatusType::hp, 1}, {StatusType::team, 0}}, {PersonType::environment, PersonType::tree});
    Person* heroPerson = Spawn(hero);
    Person* treePerson = Spawn(tree, {5, 0, 0});
    // The two conditions differ in kind, amount and operation, yet the printed text below holds
    // only the kinds, one per line in the order added.
    treePerson->attackCondition.push_back(std::make_shared<VexCore::Status>(StatusType::dig, VexCore::Operation::sum, 1));
    treePerson->attackCondition.push_back(std::make_shared<VexCore::Status>(StatusType::atk_spd, VexCore::Operation::mult, 2));

    EXPECT_TRUE(Ext::IsHero(*hero));
    EXPECT_TRUE(Ext::IsHero(*heroPerson));
    EXPECT_FALSE(Ext::IsHero(*treePerson));
    // A person spawned without a definition has no types to look at and counts as no hero.
    EXPECT_FALSE(Ext::IsHero(*Spawn(nullptr)));
    // Team 1 against team 0 differs; the tree compared with its own list does not.
    EXPECT_TRUE(Ext::AnotherTeam(heroPerson->statusList, *treePerson));
    EXPECT_FALSE(Ext::AnotherTeam(treePerson->statusList, *treePerson));
    EXPECT_EQ(Ext::PrintConditions(*treePerson), "dig\natk_spd\n");
    EXPECT_EQ(Ext::PrintConditions(*heroPerson), "");
}

TEST_F(EntityExtTest, BoundsJoinTheEnabledRenderersUnderAView) {
    auto sprite = std::make_shared<Sprite>();
    // 16 pixels at 16 pixels per unit make each sprite one unit square, reaching 0.5 to every side
    // of its object.
    sprite->rect = {0, 0, 16, 16};
    sprite->pixelsPerUnit = 16;
    GameObject* view = GameObject::Create("view");
    // A view with no renderers gives the default bounds.
    EXPECT_EQ(Ext::GetBounds(view->transform()), Bounds{});

    GameObject* left = GameObject::Create("left", &view->transform());
    left->transform().SetPosition({-1, 0, 0});
    left->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    GameObject* right = GameObject::Create("right", &view->transform());
    right->transform().SetPosition({2, 1, 0});
    right->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    GameObject* hidden = GameObject::Create("hidden", &view->transform());
    hidden->transform().SetPosition({9, 9, 0});
    auto* off = hidden->AddComponent<SpriteRenderer>();
    off->SetSprite(sprite);
    // If this disabled renderer were counted, the upper corner would move out to 9.5.
    off->SetEnabled(false);

    // In x the left sprite starts at -1 - 0.5 = -1.5 and the right one ends at 2 + 0.5 = 2.5. In y
    // they give -0.5 and 1 + 0.5 = 1.5.
    const Bounds bounds = Ext::GetBounds(view->transform());
    EXPECT_NEAR(bounds.Min().x, -1.5f, 1e-4f);
    EXPECT_NEAR(bounds.Max().x, 2.5f, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(bounds.Max().y, 1.5f, 1e-4f);
}

}  // namespace
