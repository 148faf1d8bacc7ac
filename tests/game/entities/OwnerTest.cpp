/*
 * Checks the tie between a master and its minion: team, loot, shared death and the number of
 * summons allowed. SetOwner works from the minion's side and AddSummon from the master's, and a
 * test calls those it needs.
 */
#include "game/entities/Owner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class OwnerTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        master = Spawn(MakeData("MasterData", {{StatusType::hp, 20}, {StatusType::team, 1}, {StatusType::maxSumn, 1}}));
        minion = Spawn(MakeData("MinionData", {{StatusType::hp, 5}, {StatusType::team, 2}}), {3, 0, 0});
        owner = minion->gameObject().AddComponent<Owner>();
        Step();
    }

    Person* master = nullptr;
    Person* minion = nullptr;
    Owner* owner = nullptr;
};

TEST_F(OwnerTest, AMinionFightsForItsMasterAndDropsNothing) {
    // The component alone turns loot off, before any owner is set.
    EXPECT_FALSE(minion->canDropLoot);
    owner->SetOwner(master);
    EXPECT_EQ(owner->GetOwner(), master);
    EXPECT_EQ(minion->Owner().Get(), master);
    // The minion takes the master's team 1 in place of its own 2, so the master may not hit it.
    EXPECT_EQ(minion->statusList.Team(), 1);
    EXPECT_FALSE(master->CheckCanHitTo(minion));
}

TEST_F(OwnerTest, ReleasedMinionGoesBackToItsTeamAndLosesTheComponent) {
    owner->SetOwner(master);
    owner->RemoveOwner();
    EXPECT_EQ(minion->statusList.Team(), 2);
    EXPECT_FALSE(minion->Owner());
    // The component leaves with the next frame, not within RemoveOwner.
    Step();
    EXPECT_EQ(minion->GetComponent<Owner>(), nullptr);
}

TEST_F(OwnerTest, SummonsDieWithTheirMaster) {
    owner->SetOwner(master);
    master->AddSummon(minion);
    // Read at the death itself: without a death clip the objects are gone by the frame's end.
    std::vector<std::string> died;
    BusRecorder<Events::PersonDie> recorder;
    recorder.onEvent = [&](const Events::PersonDie& e) {
        died.push_back(e.Person->ToString() + (e.Person->canDropLoot ? " drops" : " keeps"));
    };
    master->Kill();
    Step(2);
    // The order matters: the master's death is announced first and brings on the minion's.
    EXPECT_EQ(died, (std::vector<std::string>{"MasterData drops", "MinionData keeps"}));
}

TEST_F(OwnerTest, LootGoesToALivingMaster) {
    EXPECT_EQ(minion->Looter(), minion);
    owner->SetOwner(master);
    EXPECT_EQ(minion->Looter(), master);
    // At 0 hp the master no longer counts as living, so the minion is its own looter again.
    master->statusList.SetCurrentHp(0);
    EXPECT_EQ(minion->Looter(), minion);
}

TEST_F(OwnerTest, RoomForSummonsFollowsTheMaxSummonsStat) {
    EXPECT_TRUE(master->CanSummon());
    // maxSumn is 1, so a single summon fills the room.
    master->AddSummon(minion);
    EXPECT_FALSE(master->CanSummon());
    master->RemoveSummon(minion);
    EXPECT_TRUE(master->CanSummon());
    EXPECT_TRUE(master->summons.empty());
}

}  // namespace
