/*
 * Checks how a staff turns a gem into a helper on its wielder's side, and when it refuses to.
 * Staff() arms a hero with a given summon limit; Summon then either returns a helper, now listed
 * in hero->summons and paid for with one gem, or returns null and shows a text. PopUpWas carries
 * over between calls: a refusal sets it, which keeps the next refusals silent, and a success
 * clears it. The gems lie in the hero model's inventory, not on the wielder.
 */
#include "game/combat/hero/SummonStaff.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/combat/AttackDistanceIndicator.h"
#include "game/entities/Owner.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "tests/game/combat/hero/HeroWeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class SummonStaffTest : public HeroWeaponFixture {
protected:
    // A hero at the origin with room for `room` summons and a staff of the helper kind.
    SummonStaff* Staff(int room, Vector3 at = {}) {
        // The limit is the maxSumn stat, passed as an extra on top of the fixture's usual hero
        // stats.
        hero = Hero(at, {{StatusType::maxSumn, static_cast<float>(room)}});
        auto* staff = Arm<SummonStaff>(*hero);
        // The pop-up record takes this name as its id, which the refusal test checks.
        staff->gameObject().SetName("HeroStaff");
        staff->PersonToSummon = helper;
        Step();
        return staff;
    }

    Person* hero = nullptr;
};

TEST_F(SummonStaffTest, SummonsAHelperOnTheWieldersSideForAGem) {
    SummonStaff* staff = Staff(2, {1, 2, 0});
    GiveGems(3);

    Person* summon = staff->Summon();
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->Data(), helper);
    EXPECT_EQ(summon->transform().Parent(), &pets->transform());
    EXPECT_EQ(summon->transform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(summon->statusList.Team(), 1);
    EXPECT_EQ(summon->Owner().Get(), hero);
    ASSERT_NE(summon->GetComponent<Owner>(), nullptr);
    EXPECT_EQ(summon->GetComponent<Owner>()->GetOwner(), hero);
    EXPECT_FALSE(summon->canDropLoot);
    EXPECT_FALSE(summon->canCullingSetActive) << "the hero's helpers are never culled";
    EXPECT_EQ(GetScene().FindObjectsOfType<AttackDistanceIndicator>().size(), 1u) << "the player sees its reach";
    EXPECT_EQ(hero->summons.size(), 1u);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(ImageTexts(), (std::vector<std::string>{"-1"}));
    EXPECT_FALSE(staff->PopUpWas);

    // The attack moment is what summons.
    Step(40);
    StepUntil([&] { return !hero->WeaponInUse(); });
    // The second summon goes through the whole attack rather than a direct call; the hero had 3
    // gems and is left with 1.
    staff->Attack();
    StepUntil([&] { return !staff->prepareToAttack; });
    EXPECT_EQ(hero->summons.size(), 2u);
    EXPECT_EQ(Gems(), 1);
}

TEST_F(SummonStaffTest, RefusalsSayWhyOnceInARowAndTakeNothing) {
    // Each case leaves a single reason to refuse: room for three but no gems, or five gems but no
    // room.
    const struct {
        const char* name;
        int room;
        int gems;
        const char* message;
    } cases[] = {
        {"without gems", 3, 0, "No gems!"},
        {"at the limit", 0, 5, "Max summons!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SummonStaff* staff = Staff(c.room);
        if (c.gems) GiveGems(c.gems);
        for (int attack = 0; attack < 4; ++attack) {
            EXPECT_EQ(staff->Summon(), nullptr);
            // Has to come before the steps, because only texts whose object is still there can be
            // noted.
            NotePopUps();
            Step(40);  // the text is gone before the next try: a second one would show
        }
        EXPECT_EQ(Shown(c.message), 1);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(staff->PopUpWas);
        EXPECT_EQ(Gems(), c.gems) << "no gem taken without room";
        EXPECT_TRUE(hero->summons.empty());
        ASSERT_FALSE(popUps->popUps.empty());
        EXPECT_EQ(popUps->popUps.back().id, "HeroStaff");
        // The next case counts its texts from nothing, with a new hero made by Staff().
        shown.clear();
        GameObject::Destroy(&hero->gameObject());
        Step();
    }
}

TEST_F(SummonStaffTest, ASummonsDeathFreesItsPlace) {
    SummonStaff* staff = Staff(1);
    GiveGems(5);
    Person* first = staff->Summon();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(staff->Summon(), nullptr);
    NotePopUps();
    EXPECT_EQ(Shown("Max summons!"), 1);

    // The death alone has to free the place; the two steps let the list of summons catch up.
    first->Kill();
    Step(2);
    EXPECT_TRUE(hero->summons.empty());
    Person* second = staff->Summon();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(staff->PopUpWas);
    // Five gems less two successful summons; the refusal between them cost nothing.
    EXPECT_EQ(Gems(), 3);
    // After a success the next refusal speaks again.
    Step(40);
    EXPECT_EQ(staff->Summon(), nullptr);
    NotePopUps();
    EXPECT_EQ(Shown("Max summons!"), 2);
}

TEST_F(SummonStaffTest, TheHerosStaffPullsBackHelpersThatStrayedBeyondSixUnits) {
    SummonStaff* staff = Staff(3);
    GiveGems(5);
    Person* far = staff->Summon();
    Person* near = staff->Summon();
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    Step();
    // One helper is placed beyond the limit of six units and the other, at 5, inside it, so only
    // the first may be moved.
    far->SetPosition({7, 0, 0});
    near->SetPosition({0, 5, 0});
    Step();

    // A refused summon (no gems) still gathers the strays.
    HeroBag().consumeItemList(std::vector<ItemCount>{ItemCount(ItemConst::GemstoneData, Gems())});
    EXPECT_EQ(staff->Summon(), nullptr);
    Step(40);
    EXPECT_LT(Ext::DistanceTo(far->transform(), hero->transform()), 1.5f) << "against the hero's body";
    EXPECT_NEAR(near->transform().Position().y, 5.f, 0.3f);
}

TEST_F(SummonStaffTest, AMonstersStaffNeitherPullsBackNorKeepsItsHelpersOn) {
    PersonData* shaman = MakeData("ShamanData", {{StatusType::hp, 20}, {StatusType::team, 2}, {StatusType::maxSumn, 2},
                                                 {StatusType::atk_spd, 1}});
    Person* monster = Fighter(shaman);
    auto* staff = Arm<SummonStaff>(*monster);
    staff->PersonToSummon = helper;
    // The gems go into the hero's bag even though a monster holds the staff.
    GiveGems(2);
    Step();
    Person* summon = staff->Summon();
    ASSERT_NE(summon, nullptr);
    EXPECT_TRUE(summon->canCullingSetActive);
    EXPECT_TRUE(GetScene().FindObjectsOfType<AttackDistanceIndicator>().empty());
    summon->SetPosition({8, 0, 0});
    Step();
    // At 8 units the helper is past the distance at which the hero's staff would fetch it, and
    // this second call is the occasion on which it would do so.
    staff->Summon();
    Step(40);
    EXPECT_NEAR(summon->transform().Position().x, 8.f, 0.3f);
}

}  // namespace
