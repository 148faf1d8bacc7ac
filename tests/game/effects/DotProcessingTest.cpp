/*
 * Checks that timed modifiers put icons on a panel beside their person, one panel per person and
 * one icon per modifier. The tests add statuses to a person's statusList, let frames run, then
 * look at the panel through DotProcessing::GetDotPanel. DotProcessing keeps its own list of panels
 * while the panel objects live in the scene, so the tests count both. A panel ends with its last
 * icon or with its person.
 */
#include "game/effects/DotProcessing.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/effects/DotPanel.h"
#include "game/entities/PersonExt.h"
#include "tests/game/combat/monster/MonsterWeaponFixture.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::Status;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {

class DotProcessingTest : public MonsterWeaponFixture {
protected:
    // The id decides whether an icon shows, so the type stays spd even for dot_hp; seconds becomes
    // the timeout.
    static std::shared_ptr<Status> Timed(StatusDataId id, float seconds, float value = -1) {
        auto status = std::make_shared<Status>(StatusType::spd, Operation::sum, value);
        status->SetDataId(id);
        status->SetTimeout(seconds);
        return status;
    }
    std::size_t Panels() { return GetScene().FindObjectsOfType<DotPanel>(false).size(); }
};

TEST_F(DotProcessingTest, IconComesWithItsModifierAndThePanelGoesWithTheLastIcon) {
    Person* person = Fighter(1, {}, {{StatusType::spd, 3}});
    Step();
    auto slow = Timed(StatusDataId::dot_slow, 5);
    person->statusList.AddStatus(slow);
    DotPanel* panel = DotProcessing::GetDotPanel(*person);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Count(), 1u);
    EXPECT_TRUE(panel->HasImage(*slow));
    EXPECT_EQ(panel->transform().Parent(), person->transform().Parent()) << "beside the person, not under it";

    // Asking again for the same modifier, or refreshing it, adds no second icon.
    DotProcessing::AddDotIcon(*person, *slow);
    // The refresh passes a different Status object with the same id, so the panel must not take it
    // for a new effect.
    PersonExt::AddOrUpdateDot(*person, *Timed(StatusDataId::dot_slow, 5));
    EXPECT_EQ(panel->Count(), 1u);

    auto poison = Timed(StatusDataId::dot_hp, 1);
    person->statusList.AddStatus(poison);
    EXPECT_EQ(panel->Count(), 2u);
    EXPECT_EQ(DotProcessing::Instance()->DotPanels().size(), 1u) << "one panel per person";

    person->statusList.RemoveStatus(slow);
    EXPECT_EQ(panel->Count(), 1u);
    // With 60 frames a second, these 71 frames outlast the poison's 1 s, and with slow already
    // removed no icon is left.
    Step();  // the poison runs out by itself after one period
    Step(70);
    EXPECT_EQ(DotProcessing::GetDotPanel(*person), nullptr);
    // The lookup is empty already; one more frame passes before the scene's objects are counted.
    Step();
    EXPECT_EQ(Panels(), 0u);
}

TEST_F(DotProcessingTest, AKindWithoutIconMakesNoPanel) {
    Person* person = Fighter(1, {}, {});
    Step();
    person->statusList.AddStatus(Timed(StatusDataId::none, 5));
    // An id other than none is not enough: without an icon entry for it there is nothing to show.
    person->statusList.AddStatus(Timed(StatusDataId::buff_speed, 5, 1));  // no DotData in this fixture
    EXPECT_EQ(DotProcessing::GetDotPanel(*person), nullptr);
    EXPECT_FALSE(DotProcessing::NeedShowThisStat(*Timed(StatusDataId::none, 5)));
    EXPECT_TRUE(DotProcessing::NeedShowThisStat(*Timed(StatusDataId::dot_hp, 5)));
}

TEST_F(DotProcessingTest, PanelGoesWithItsOwnersDeath) {
    Person* person = Fighter(1, {}, {{StatusType::hp, 5}});
    Person* other = Fighter(1, {3, 0, 0}, {});
    Step();
    person->statusList.AddStatus(Timed(StatusDataId::dot_slow, 50));
    other->statusList.AddStatus(Timed(StatusDataId::dot_slow, 50));
    ASSERT_NE(DotProcessing::GetDotPanel(*person), nullptr);
    person->Kill();
    // Both slowdowns last 50 s, so within these two frames only the death can take a panel away.
    Step(2);
    EXPECT_EQ(DotProcessing::GetDotPanel(*person), nullptr);
    EXPECT_EQ(DotProcessing::Instance()->DotPanels().size(), 1u);
    EXPECT_EQ(Panels(), 1u) << "the other person keeps its panel";
}

}  // namespace
