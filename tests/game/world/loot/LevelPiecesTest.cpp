/*
 * Checks three pieces that levels are built of: the chest's price, the ring layout that spreads
 * its children over an arc, and the interactive object that notices the hero. The chest needs
 * nothing but JSON, while the other two run as components in the pooled world. There the zone test
 * moves actors about and steps frames for the trigger to report them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/entities/Person.h"
#include "game/world/Chest.h"
#include "game/world/InteractiveObject.h"
#include "game/world/RoundGameLayout.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;

// One box costs 3 * 4 = 12 and ten cost 9 * 12 = 108, which GetPrice picks for a count of 10.
// Fields absent from the JSON keep their defaults, so an empty object gives zone 1.
TEST(ChestTest, TenBoxesCostAsMuchAsNine) {
    Chest chest = nlohmann::json::parse(R"({"zone": 2, "materialCost": 3, "materialCount": 4})").get<Chest>();
    EXPECT_EQ(chest.zone, 2);
    EXPECT_EQ(chest.GemstonePrice(), 12);
    EXPECT_EQ(chest.GemstonePriceX10(), 108);
    EXPECT_EQ(chest.GetPrice(1), 12);
    EXPECT_EQ(chest.GetPrice(10), 108);
    EXPECT_EQ(nlohmann::json::object().get<Chest>().zone, 1);
}

class LevelPiecesTest : public PooledWorldFixture {};

// The arc is divided by the number of children, not by the gaps between them: 180 / 3 = 60° and
// 360 / 3 = 120° apart, counted from the start angle. Dividing a whole circle by the two gaps
// would put the first and third child on the same spot.
TEST_F(LevelPiecesTest, RingLayoutSharesTheArcAmongItsChildren) {
    struct Case {
        float maxAngle;
        Vector2 expected[3];
    };
    // Half a circle: 90°, 150°, 210°; a whole one: 90°, 210°, 330°. Always 2 units out.
    const Case cases[] = {{180, {{0, 2}, {-1.7320508f, 1}, {-1.7320508f, -1}}},
                          {360, {{0, 2}, {-1.7320508f, -1}, {1.7320508f, -1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxAngle);
        GameObject* ring = GameObject::Create("ring");
        auto* layout = ring->AddComponent<RoundGameLayout>();
        layout->distance = 2;
        layout->minAngle = 0;
        layout->maxAngle = c.maxAngle;
        layout->startAngle = 90;
        std::vector<GameObject*> children;
        for (int i = 0; i < 3; ++i) {
            children.push_back(GameObject::Create("child"));
            // Far from the ring, so the expected positions can only come from the layout.
            children.back()->transform().SetPosition({50, 50, 0});
            layout->AddTransform(children.back()->transform());
        }
        // Checked after the last child is in, since each share depends on how many there are.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(children[i]->transform().Parent(), &ring->transform());
            EXPECT_NEAR(children[i]->transform().LocalPosition().x, c.expected[i].x, 1e-5f) << i;
            EXPECT_NEAR(children[i]->transform().LocalPosition().y, c.expected[i].y, 1e-5f) << i;
        }
    }
}

// Records what the base class tells it.
class RecordingZone final : public InteractiveObject {
public:
    // Kept in order of arrival, so one comparison at the end shows missing, extra and misplaced
    // calls alike.
    std::vector<std::string> calls;

protected:
    void OnAwake() override { calls.push_back("awake"); }
    void OnPersonEnter(Person& other) override { calls.push_back("enter " + other.ToString()); }
    void OnPersonExit(Person& other) override { calls.push_back("exit " + other.ToString()); }
};

TEST_F(LevelPiecesTest, InteractiveObjectHearsOnlyTheHeroComeAndGo) {
    GameObject* object = GameObject::Create("zone");
    object->transform().SetLocalScale({2, 2, 1});
    auto* zone = object->AddComponent<RecordingZone>();
    EXPECT_FLOAT_EQ(zone->Trigger()->Radius(), 0.25f);  // 0.5 world units under a scale of 2
    EXPECT_TRUE(zone->Trigger()->IsTrigger());

    PersonData* heroData = MakeData("HeroData", {{VexCore::StatusType::hp, 10}}, {PersonType::hero});
    Person* hero = Spawn(heroData, {5, 0, 0});
    // Keeps culling from switching the hero off while it stands away from the zone.
    hero->canCullingSetActive = false;
    Person* monster = Actor("Slime", 2, {-5, 0, 0});
    Step();
    // The monster goes right into the middle of the trigger, so the empty target below is due to
    // who it is, not where it stands.
    monster->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(zone->TargetPerson(), nullptr);
    monster->SetPosition({-5, 0, 0});
    // 0.4 units from the centre is inside the trigger's 0.5, and the monster has left, so the hero
    // is alone in the zone.
    hero->SetPosition({0.4f, 0, 0});
    Step(3);
    EXPECT_EQ(zone->TargetPerson(), hero);
    hero->SetPosition({5, 0, 0});
    Step(3);
    EXPECT_EQ(zone->TargetPerson(), nullptr);
    // The monster's visit left no entry at all, neither coming nor going.
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"awake", "enter HeroData", "exit HeroData"}));
}

}  // namespace
