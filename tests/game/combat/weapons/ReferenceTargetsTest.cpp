#include "game/combat/ReferenceTargets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::Status;
using VexCore::StatusType;

namespace {

constexpr StatusType AllTypes[] = {StatusType::none,    StatusType::team,     StatusType::hp,      StatusType::def,
                                   StatusType::dmg,     StatusType::spd,      StatusType::atk_spd, StatusType::atk_dst,
                                   StatusType::viewdst, StatusType::knock,    StatusType::crit,    StatusType::itemsize,
                                   StatusType::curhp,   StatusType::dig,      StatusType::maxSumn, StatusType::curSumn,
                                   StatusType::personsize, StatusType::recharge};

// Random crowds of three unequal teams (a few heroes' side, a horde, a handful of third ones)
// over a field of a few culling cells, with every kind of stat that enters the search: view and
// attack ranges, speed, damage with critical chances, the dead, the immortal, attack conditions,
// mult and levelled modifiers, people standing on the same spot. Between refreshes the crowd is
// stirred the ways the game stirs it: moves, team changes (also by a direct write on the team
// modifier), hits, buffs, deaths, equipment, and actors destroyed without leaving the grid.
class ReferenceTargetsTest : public WeaponFixture {
protected:
    float Draw(float min, float max) { return random.Range(min, max); }
    int Draw(int min, int maxExclusive) { return random.Range(min, maxExclusive); }

    std::shared_ptr<Status> Mod(StatusType type, Operation op, float value) {
        return std::make_shared<Status>(type, op, value);
    }

    void MakeCrowd(int count) {
        for (int i = 0; i < count; ++i) {
            const int roll = Draw(0, 20);
            const int team = roll < 2 ? 0 : roll < 4 ? 2 : 1;
            PersonData* data = MakeData("Crowd" + std::to_string(definitions.size()),
                                        {{StatusType::hp, Draw(1.f, 20.f)},
                                         {StatusType::team, static_cast<float>(team)},
                                         {StatusType::viewdst, Draw(0.f, 9.f)},
                                         {StatusType::atk_dst, Draw(0.f, 4.f)},
                                         {StatusType::spd, static_cast<float>(Draw(0, 4))},
                                         {StatusType::dmg, static_cast<float>(Draw(0, 12))},
                                         {StatusType::crit, static_cast<float>(Draw(0, 3) * 40)}});
            if (Draw(0, 4) == 0) data->statusList.values[5]->upStep = Draw(1, 3);
            data->statusList.SetLevel(Draw(0, 3));
            Vector3 at{Draw(-14.f, 14.f), Draw(-14.f, 14.f), 0};
            // Some share a spot with the one before, for equal distances.
            if (!crowd.empty() && crowd.back() && Draw(0, 8) == 0) at = crowd.back()->transform().Position();
            Person* person = Spawn(data, at);
            if (Draw(0, 10) == 0) person->immortal = true;
            if (Draw(0, 10) == 0) person->attackCondition.push_back(Mod(StatusType::dig, Operation::sum, 1));
            if (Draw(0, 5) == 0) person->statusList.AddStatus(Mod(StatusType::dig, Operation::sum, 2));
            if (Draw(0, 5) == 0) person->statusList.AddStatus(Mod(StatusType::spd, Operation::mult, 0.5f));
            crowd.emplace_back(person);
        }
        Step();
    }

    // A member of the crowd, or nullptr when that one was destroyed.
    Person* Anyone() { return crowd[static_cast<std::size_t>(Draw(0, static_cast<int>(crowd.size())))].Get(); }

    void Stir() {
        for (int i = 0; i < 25; ++i) {
            Person* p = Anyone();
            if (!p || p->IsDestroyed()) continue;
            switch (Draw(0, 10)) {
                case 0: p->SetPosition({Draw(-14.f, 14.f), Draw(-14.f, 14.f), 0}); break;
                case 1: p->SetTeam(Draw(0, 3)); break;
                case 2:
                    // Straight into the field: no callback, no OnChange; only the sums hear of it.
                    for (const auto& status : p->statusList.values)
                        if (status->type == StatusType::team) status->value = static_cast<float>(Draw(0, 3));
                    break;
                case 3: p->statusList.Hit(Draw(1, 8), true); break;
                case 4: {
                    auto buff = Mod(StatusType::viewdst, Operation::sum, Draw(-3.f, 4.f));
                    buff->SetTimeout(0.05f);
                    p->statusList.AddStatus(buff);
                    break;
                }
                case 5: p->statusList.SetLevel(Draw(0, 4)); break;
                case 6: {
                    // Equipment: an item's modifiers shared with its wearer, then changed on the item.
                    auto item = std::make_shared<StatusList>();
                    item->AddStatus(Mod(StatusType::dmg, Operation::sum, 3));
                    item->AddStatus(Mod(StatusType::team, Operation::sum, 0));
                    p->statusList.AddList(*item);
                    item->values[Draw(0, 2)]->value = static_cast<float>(Draw(0, 3));
                    items.push_back(std::move(item));
                    break;
                }
                case 7: p->Kill(); break;
                case 8:
                    if (Draw(0, 4) == 0) GameObject::DestroyImmediate(&p->gameObject());
                    break;
                default: p->statusList.values[Draw(0, static_cast<int>(p->statusList.values.size()))]->isDot = true; break;
            }
        }
    }

    // Every live actor's two lists from the fast search and from the plain one, with the same
    // critical rolls, must be the same persons in the same order with the same scores; and every
    // cached sum must be the walked one.
    void ExpectSameAsReference(std::uint64_t seed) {
        for (const Ref<Person>& member : crowd) {
            Person* viewer = member.Get();
            if (!viewer || viewer->IsDestroyed()) continue;
            for (StatusType type : AllTypes)
                ASSERT_EQ(viewer->statusList.SumType(type), viewer->statusList.SumOfModifiers(type))
                    << viewer->Name() << " type " << static_cast<int>(type);
            Random::InitState(seed);
            Targets& fast = viewer->GetTargets().Update();
            const std::vector<std::pair<float, Person*>> fastScores = fast.LastScores();
            std::vector<Person*> fastReach;
            for (const Ref<Person>& p : fast.AtkDistTargets()) fastReach.push_back(p.Get());
            Random::InitState(seed);
            const ReferenceTargets::Lists plain = ReferenceTargets::Search(*culling, *viewer, viewer);
            ASSERT_EQ(fastScores, plain.viewDst) << viewer->Name();
            ASSERT_EQ(fastReach, plain.atkDist) << viewer->Name();
            seen += fastScores.size();
        }
    }

    RandomSource random;
    std::vector<Ref<Person>> crowd;
    std::vector<std::shared_ptr<StatusList>> items;
    std::size_t seen = 0;
};

TEST_F(ReferenceTargetsTest, RandomCrowdsGetTheTargetsOrderAndScoresOfThePlainSearch) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.Seed(seed);
        MakeCrowd(120);
        for (int round = 0; round < 4; ++round) {
            ExpectSameAsReference(seed * 100 + static_cast<std::uint64_t>(round));
            if (HasFatalFailure()) return;
            Stir();
            Step();
        }
        for (const Ref<Person>& p : crowd)
            if (p) GameObject::DestroyImmediate(&p->gameObject());
        crowd.clear();
        Step();
    }
    EXPECT_GT(seen, 1000u) << "the crowds must see each other for the comparison to mean something";
}

TEST_F(ReferenceTargetsTest, ATeamChangedBehindTheListsBackIsSeenAtTheNextRefresh) {
    Person* viewer = Spawn(MakeData("Viewer", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::viewdst, 5}}));
    Person* other = Spawn(MakeData("Other", {{StatusType::hp, 10}, {StatusType::team, 1}}), {2, 0, 0});
    Step();
    EXPECT_FALSE(viewer->GetTargets().Update().HasTargetsInView()) << "a friend";
    EXPECT_EQ(culling->TeamCount(1), 2u);

    for (const auto& status : other->statusList.values)
        if (status->type == StatusType::team) status->value = 2;
    EXPECT_EQ(viewer->GetTargets().Update().FirstTargetInView(), other) << "turned foe without telling anyone";
    EXPECT_EQ(culling->TeamCount(2), 1u);

    other->SetTeam(1);
    EXPECT_FALSE(viewer->GetTargets().Update().HasTargetsInView()) << "and friend again";
    EXPECT_EQ(culling->TeamCount(2), 0u);
}

}  // namespace
