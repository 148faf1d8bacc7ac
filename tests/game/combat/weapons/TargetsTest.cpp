/*
 * Checks whom a viewer's Targets finds after a refresh, in what order, and what the lists answer
 * once a listed target is gone. Persons are spawned around a viewer and stepped into the world,
 * then Update rebuilds the lists that the getters read. The lists are a snapshot: changes in the
 * world reach them with the next Update, so each query has to filter out targets destroyed since.
 */
#include "game/combat/Targets.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class TargetsTest : public WeaponFixture {
protected:
    Person* Viewer() {
        return Spawn(MakeData("ViewerData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::viewdst, 5},
                                             {StatusType::atk_dst, 1.5f}}));
    }
    // The viewer is on team 1, so the default team makes an enemy and passing 1 makes a friend.
    // Speed and damage lower the score and so move the foe forward in the lists.
    Person* Foe(const char* name, Vector3 at, float speed, float damage, int team = 2) {
        return Spawn(MakeData(name, {{StatusType::hp, 10}, {StatusType::team, static_cast<float>(team)},
                                     {StatusType::spd, speed}, {StatusType::dmg, damage}}),
                     at);
    }
    // Keeps the list order, so comparing the result checks the sorting as well as the membership.
    static std::vector<Person*> Names(const std::vector<Ref<Person>>& list) {
        std::vector<Person*> out;
        for (const Ref<Person>& p : list) out.push_back(p.Get());
        return out;
    }
};

TEST_F(TargetsTest, ListsAreSortedByScoreAndFilteredByViewAndReach) {
    Person* viewer = Viewer();
    // Scores: distance / (speed + 1) / (damage + 1).
    Person* fast = Foe("FastData", {0, 1.8f, 0}, 3, 1);     // 1.8 / 4 / 2 = 0.225, in reach
    Person* near = Foe("NearData", {1.2f, 0, 0}, 0, 0);     // 1.2, in reach
    Person* far = Foe("FarData", {-4, 0, 0}, 0, 0);         // 4, in view only
    Foe("FriendData", {0, -1.2f, 0}, 0, 0, 1);              // same team
    Foe("BeyondData", {0, -5.6f, 0}, 0, 0);                 // farther than the view
    // Stands hypot(1.2, 1.6) = 2 units away, in view and with a score of 2, so only its
    // immortality keeps it from a place between near and far.
    Person* ghost = Foe("GhostData", {1.2f, 1.6f, 0}, 0, 0);
    ghost->immortal = true;
    // Dying: its death clip keeps it in the world a while.
    Person* dead = Spawn(MakeData("DeadData", {{StatusType::hp, 10}, {StatusType::team, 2}}), {-1.2f, 0, 0}, AddView);
    Step();
    dead->Kill();
    Step();
    ASSERT_TRUE(dead->IsDie());

    Targets& targets = viewer->GetTargets().Update();
    EXPECT_EQ(Names(targets.ViewDstTargets()), (std::vector<Person*>{fast, near, far}));
    EXPECT_EQ(Names(targets.AtkDistTargets()), (std::vector<Person*>{fast, near}));
    EXPECT_FLOAT_EQ(targets.CalcScore(*far), 4.f);

    // Until the next refresh, a destroyed target is dropped by the checks alone.
    GameObject::DestroyImmediate(&fast->gameObject());
    // No Update has run, and fast headed both lists, so these queries must step over it to reach
    // near.
    EXPECT_TRUE(targets.HasTargetsInView());
    EXPECT_EQ(targets.FirstTargetInView(), near);
    EXPECT_TRUE(targets.HasTargetsForAttack());
    EXPECT_EQ(targets.FirstTargetForAttack(), near);
}

TEST_F(TargetsTest, ReachComesFromTheAttackerAndViewFromTheViewer) {
    Person* viewer = Viewer();
    Person* far = Foe("FarData", {-4, 0, 0}, 0, 0);
    Person* archer = Spawn(MakeData("ArcherData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::atk_dst, 10},
                                                         {StatusType::viewdst, 10}}),
                           {0, 3, 0});
    Step();
    Targets& targets = viewer->GetTargets();
    // Set before Update, which builds the reach list. The foe is 4 units from the viewer, past its
    // reach of 1.5, but hypot(4, 3) = 5 units from the archer, whose reach is 10.
    targets.SetAttacker(archer);
    targets.Update();
    EXPECT_EQ(Names(targets.AtkDistTargets()), (std::vector<Person*>{far}));
    EXPECT_EQ(targets.Viewer(), viewer);
    EXPECT_EQ(targets.Attacker(), archer);
}

TEST_F(TargetsTest, EmptyAreaGivesTwoEmptyLists) {
    Person* viewer = Viewer();
    Step();
    Targets& targets = viewer->GetTargets().Update();
    EXPECT_FALSE(targets.HasTargetsInView());
    EXPECT_FALSE(targets.HasTargetsForAttack());
    EXPECT_EQ(targets.FirstTargetInView(), nullptr);
    EXPECT_EQ(targets.FirstTargetForAttack(), nullptr);
    EXPECT_FALSE(viewer->CheckCanShootToFirstTarget());
}

}  // namespace
