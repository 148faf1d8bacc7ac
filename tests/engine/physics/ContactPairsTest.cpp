// The table of touching pairs: its back-indices stay right through any order of additions and
// removals, and through the world's churn of bodies that move, switch off, lose their collider
// or are destroyed, every pair reaches each side as one enter, a stay per step while it lasts
// (triggers) and one exit.

#include "engine/physics/ContactPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

class ContactPairsTest : public PhysicsFixture {};

TEST_F(ContactPairsTest, FindsEveryPairFromEitherSideThroughRandomAddsAndRemovals) {
    std::vector<CircleCollider2D*> colliders;
    // Far apart, so that the world's own step never adds pairs: the table is driven by hand.
    for (int i = 0; i < 12; ++i) colliders.push_back(Circle(Body("c" + std::to_string(i), {i * 10.f, 0}), 0.5f));
    ContactPairs pairs;
    std::set<std::pair<int, int>> expected;
    RandomSource random(3);
    for (int round = 0; round < 2000; ++round) {
        const int x = random.Range(0, 12), y = random.Range(0, 12);
        if (x == y) continue;
        const std::pair<int, int> key{std::min(x, y), std::max(x, y)};
        const std::size_t found = pairs.Find(*colliders[x], *colliders[y]);
        ASSERT_EQ(found != ContactPairs::None, expected.count(key) == 1) << "round " << round;
        if (found == ContactPairs::None) {
            pairs.Add(*colliders[x], *colliders[y], round % 2 == 0, 0);
            expected.insert(key);
        } else {
            pairs.RemoveAt(found);
            expected.erase(key);
        }
    }
    ASSERT_EQ(pairs.Size(), expected.size());
    for (std::size_t i = 0; i < pairs.Size(); ++i) {
        const ContactPairs::Pair& pair = pairs[i];
        EXPECT_LT(pair.a->Id().index, pair.b->Id().index);  // the lower id first
        EXPECT_EQ(pairs.Find(*pair.b, *pair.a), i);
    }
    for (std::size_t c = 0; c < colliders.size(); ++c) {
        std::size_t count = 0;
        for (const auto& [x, y] : expected) count += static_cast<std::size_t>(x == static_cast<int>(c) || y == static_cast<int>(c));
        EXPECT_EQ(ContactPairs::CountOf(*colliders[c]), count);
    }
    // Ending a collider's pairs one by one leaves the others whole.
    while (ContactPairs::AnyOf(*colliders[0]) != ContactPairs::None) pairs.RemoveAt(ContactPairs::AnyOf(*colliders[0]));
    for (std::size_t i = 0; i < pairs.Size(); ++i) EXPECT_EQ(pairs.Find(*pairs[i].a, *pairs[i].b), i);
    pairs.Clear();
}

// What each side has heard of each pair, checked as the journal comes in.
class PairLedger {
public:
    // Pairs of one step (or of one disabling call): each open pair hears at most one line.
    void Take(const std::vector<std::string>& lines, bool step) {
        std::map<std::string, int> heard;
        for (const std::string& line : lines) {
            const std::size_t dot = line.find('.'), open = line.find('(');
            const std::string side = line.substr(0, dot) + "|" + line.substr(open + 1, line.size() - open - 2);
            const std::string hook = line.substr(dot + 1, open - dot - 1);
            ++heard[side];
            ASSERT_EQ(heard[side], 1) << line << ": two callbacks of one pair at once";
            const bool isOpen = _open.count(side) != 0;
            if (hook == "Enter" || hook == "CollisionEnter") {
                ASSERT_TRUE(step) << line << ": enters come only from a step";
                ASSERT_FALSE(isOpen) << line << ": entered twice";
                _open[side] = hook == "Enter";
            } else if (hook == "Stay") {
                ASSERT_TRUE(step && isOpen && _open[side]) << line << ": a stay of a pair that is not a touching trigger";
            } else {
                ASSERT_TRUE(isOpen) << line << ": an exit of a pair that never entered";
                ASSERT_EQ(_open[side], hook == "Exit") << line;
                _open.erase(side);
            }
        }
        if (!step) return;
        // Every trigger pair still open heard its stay (or entered in this step).
        for (const auto& [side, trigger] : _open)
            if (trigger) {
                ASSERT_EQ(heard[side], 1) << side << ": no stay";
            }
    }
    // The object went away (switched off, destroyed): it hears nothing more, and every other
    // side must have heard its exit already.
    void Gone(const std::string& name) {
        for (auto it = _open.begin(); it != _open.end();) {
            const std::string self = it->first.substr(0, it->first.find('|'));
            const std::string other = it->first.substr(it->first.find('|') + 1);
            ASSERT_NE(other, name) << self << " did not hear " << name << " leave";
            it = self == name ? _open.erase(it) : std::next(it);
        }
    }
    std::size_t OpenCount() const { return _open.size(); }

private:
    std::map<std::string, bool> _open;  // "self|other" → whether a trigger pair
};

TEST_F(ContactPairsTest, ChurnGivesEachPairOneEnterItsStaysAndOneExit) {
    constexpr int Walkers = 14;
    std::vector<Ref<GameObject>> walkers;
    auto make = [&](int i) {
        const std::string name = "w" + std::to_string(i);
        GameObject* o = Body(name, {static_cast<float>(i % 5), 0});
        Circle(o, 0.4f);
        o->AddComponent<ContactProbe>(name);
        return Ref<GameObject>(o);
    };
    for (int i = 0; i < Walkers; ++i) walkers.push_back(make(i));
    for (int z = 0; z < 4; ++z) Zone("z" + std::to_string(z), {static_cast<float>(z) * 2.5f, 0}, {2, 2});
    PairLedger ledger;
    RandomSource random(9);
    for (int step = 0; step < 400; ++step) {
        for (int i = 0; i < Walkers; ++i) {
            GameObject* o = walkers[static_cast<std::size_t>(i)].Get();
            const int roll = random.Range(0, 40);
            if (roll < 8 && o->ActiveSelf()) {
                // A jump somewhere in the row of zones, often onto a neighbour.
                o->transform().SetPosition({random.Range(-1.f, 9.f), random.Range(-1.5f, 1.5f), 0});
            } else if (roll == 8) {
                const bool off = o->ActiveSelf();
                o->SetActive(!off);
                ASSERT_NO_FATAL_FAILURE(ledger.Take(Take(), false));
                if (off) {
                    ASSERT_NO_FATAL_FAILURE(ledger.Gone(o->Name()));
                }
            } else if (roll == 9) {
                auto* collider = o->GetComponent<CircleCollider2D>();
                collider->SetEnabled(!collider->Enabled());
                ASSERT_NO_FATAL_FAILURE(ledger.Take(Take(), false));
                // Its object still hears the others, but none of them touches it any more.
                if (!collider->Enabled()) {
                    ASSERT_NO_FATAL_FAILURE(ledger.Gone(o->Name()));
                }
            } else if (roll == 10) {
                const std::string name = o->Name();
                GameObject::DestroyImmediate(o);
                ASSERT_NO_FATAL_FAILURE(ledger.Take(Take(), false));
                ASSERT_NO_FATAL_FAILURE(ledger.Gone(name));
                walkers[static_cast<std::size_t>(i)] = make(i);
            }
        }
        Step();
        ASSERT_NO_FATAL_FAILURE(ledger.Take(Take(), true)) << "step " << step;
    }
    // Everything off: every pair still open ends, each side once.
    for (const Ref<GameObject>& ref : walkers) ref->SetActive(false);
    ASSERT_NO_FATAL_FAILURE(ledger.Take(Take(), false));
    for (const Ref<GameObject>& ref : walkers) ASSERT_NO_FATAL_FAILURE(ledger.Gone(ref->Name()));
    EXPECT_EQ(ledger.OpenCount(), 0u);
    EXPECT_EQ(world.TouchingPairCount(), 0u);
}

}  // namespace
