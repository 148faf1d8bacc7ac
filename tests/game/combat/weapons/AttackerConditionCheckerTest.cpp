/*
 * Checks the hint shown when a hero touches something they have the power to gather but not all
 * the stats for. Each case builds a tree that needs dig and knock, moves a hero into the checker's
 * zone and reads the floating texts, then removes both so the next case starts with none.
 */
#include "game/combat/AttackerConditionChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/TextRenderer.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class AttackerConditionCheckerTest : public WeaponFixture {
protected:
    // The texts of the floating hints now on screen.
    std::vector<std::string> Hints() {
        std::vector<std::string> texts;
        for (TextRenderer* text : GetScene().FindObjectsOfType<TextRenderer>(false)) texts.push_back(text->Text());
        return texts;
    }
};

TEST_F(AttackerConditionCheckerTest, HeroWithGatheringPowerButWithoutTheNeededStatsIsTold) {
    const struct {
        const char* name;
        float dig;
        float knock;
        bool hinted;
    } cases[] = {{"lacks knock", 1, 0, true}, {"has both", 1, 1, false}, {"cannot gather", 0, 0, false}};
    // A hero with neither stat gets no hint although both needs are unmet; having some gathering
    // power is what makes the hint appear.
    for (const auto& c : cases) {
        PersonData* treeData = MakeData("TreeData", {{StatusType::hp, 10}, {StatusType::team, 0}}, {PersonType::tree});
        treeData->attackCondition = {std::make_shared<VexCore::Status>(StatusType::dig, VexCore::Operation::sum, 1.f),
                                     std::make_shared<VexCore::Status>(StatusType::knock, VexCore::Operation::sum, 1.f)};
        Person* tree = Spawn(treeData, {}, [](GameObject& object) {
            object.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
            // Only the checker's zone is touched, not the trunk.
            object.GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
        });
        auto* checker = tree->gameObject().AddComponent<AttackerConditionChecker>();
        EXPECT_FLOAT_EQ(checker->color.a, 0.5f);
        Person* hero = Spawn(MakeData("HeroData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::dig, c.dig},
                                                   {StatusType::knock, c.knock}},
                                      {PersonType::hero}),
                             {3, 0, 0});
        // The hero first spends a step at 3, outside the zone, so that the move to 0.8 is a fresh
        // entry into it.
        Step();
        hero->GetComponent<Rigidbody2D>()->SetPosition({0.8f, 0});
        Step(4);
        const std::vector<std::string> hints = Hints();
        if (c.hinted) {
            ASSERT_EQ(hints.size(), 1u) << c.name;
            // The hint lists every need of the tree, including the dig this hero already has, not
            // just the missing knock.
            EXPECT_EQ(hints.front(), "dig\nknock\n") << c.name;
        } else {
            EXPECT_TRUE(hints.empty()) << c.name;
        }
        // Both go at once, so the next case's hero meets only its own tree.
        GameObject::DestroyImmediate(&tree->gameObject());
        GameObject::DestroyImmediate(&hero->gameObject());
        Step(200);  // the hint's rise ends and it goes back to the pool
    }
}

}  // namespace
