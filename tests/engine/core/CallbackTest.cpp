/*
 * Pins down how CallbackList stores, removes and calls its subscribers, which are either an object
 * paired with a member function or a callable known by the CallbackId that Add returned. The
 * fixture's two listeners append a line to one shared vector, so a test can compare the calls
 * made, and their order, with what it expects. That vector keeps growing until a test clears it,
 * which is why several tests clear it between two invokes.
 */
#include "engine/core/Callback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {
struct Listener {
    Listener(std::string n, std::vector<std::string>* o) : name(std::move(n)), out(o) {}
    std::string name;
    std::vector<std::string>* out;
    void OnHit(int damage) { out->push_back(name + ".OnHit " + std::to_string(damage)); }
    void OnHeal(int amount) { out->push_back(name + ".OnHeal " + std::to_string(amount)); }
    virtual void OnVirtual(int) { out->push_back(name + ".OnVirtual"); }
    virtual ~Listener() = default;
};
}  // namespace

class CallbackTest : public ::testing::Test {
protected:
    // Declared ahead of the listeners, which keep its address: members are destroyed in reverse
    // order, so the vector outlives them.
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    CallbackList<int> list;
};

TEST_F(CallbackTest, MemberPairsAreRemovedByIdentity) {
    list.Add(&a, &Listener::OnHit);
    list.Add(&a, &Listener::OnHeal);
    list.Add(&b, &Listener::OnHit);
    list.Add(&a, &Listener::OnVirtual);
    list.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("a.OnHit 3", "a.OnHeal 3", "b.OnHit 3", "a.OnVirtual"));
    EXPECT_TRUE(list.Contains(&a, &Listener::OnHit));

    calls.clear();
    // Object and function must both match: a with OnHit goes, while a with OnHeal and b with OnHit
    // stay and make up the count of 2.
    list.Remove(&a, &Listener::OnHit);
    list.Remove(&b, &Listener::OnHeal);  // never added: nothing changes
    list.Remove(&a, &Listener::OnVirtual);
    list(5);
    EXPECT_THAT(calls, ElementsAre("a.OnHeal 5", "b.OnHit 5"));
    EXPECT_FALSE(list.Contains(&a, &Listener::OnHit));
    EXPECT_TRUE(list.Contains(&b, &Listener::OnHit));
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(CallbackTest, FunctionsAreRemovedByTheirId) {
    const CallbackId first = list.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    const CallbackId second = list.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    list.Add(&a, &Listener::OnHit);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // The second removal finds its id already gone, and 0 and 123456 match no entry; none of the
    // three may disturb the two that remain.
    list.Remove(first);
    list.Remove(first);
    list.Remove(0);
    list.Remove(123456);
    list.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("second 1", "a.OnHit 1"));
}

TEST_F(CallbackTest, AddingTwiceCallsTwiceAndRemoveDropsOne) {
    list.Add(&a, &Listener::OnHit);
    list.Add(&b, &Listener::OnHit);
    list.Add(&a, &Listener::OnHit);
    list.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a.OnHit 1", "b.OnHit 1", "a.OnHit 1"));
    calls.clear();
    // From a, b, a this leaves a, b. Dropping the first match instead would leave b, a and fail
    // the order check.
    list.Remove(&a, &Listener::OnHit);
    list.Invoke(2);
    // The last matching entry went.
    EXPECT_THAT(calls, ElementsAre("a.OnHit 2", "b.OnHit 2"));
    calls.clear();
    list.Remove(&a, &Listener::OnHit);
    list.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("b.OnHit 3"));
}

TEST_F(CallbackTest, AnInvokeWalksTheListAsItWasWhenItStarted) {
    CallbackId added = 0;
    list.Add([&](int v) {
        calls.push_back("adder " + std::to_string(v));
        // The id doubles as a flag: once it is nonzero, the second invoke does not add another
        // copy.
        if (!added) added = list.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
        list.Remove(&b, &Listener::OnHit);
    });
    list.Add(&b, &Listener::OnHit);
    list.Invoke(1);
    // Added during the call: not this time. Removed during the call: still this time.
    EXPECT_THAT(calls, ElementsAre("adder 1", "b.OnHit 1"));
    calls.clear();
    list.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("adder 2", "added 2"));
}

TEST_F(CallbackTest, ASubscriberMayRemoveItselfOrClearTheListWhileCalled) {
    CallbackId self = 0;
    // The lambda captures self by reference because the id exists only after Add returns; it is
    // read later, when the list calls.
    self = list.Add([&](int) {
        calls.push_back("once");
        list.Remove(self);
    });
    list.Add([&](int) {
        calls.push_back("clearer");
        list.Clear();
    });
    // Still called in the first invoke although the clearer before it has emptied the list by
    // then.
    list.Add(&a, &Listener::OnHit);
    list.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("once", "clearer", "a.OnHit 1"));
    EXPECT_TRUE(list.Empty());
    calls.clear();
    list.Invoke(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallbackTest, EmptyCountAndClear) {
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Count(), 0u);
    list.Invoke(1);
    list.Add(&a, &Listener::OnHit);
    list.Add([](int) {});
    EXPECT_FALSE(list.Empty());
    EXPECT_EQ(list.Count(), 2u);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    list.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST(CallbackArgsTest, PassesEveryArgument) {
    CallbackList<const std::string&, int, bool> list;
    std::string seen;
    list.Add([&](const std::string& s, int n, bool flag) { seen = s + std::to_string(n) + (flag ? "!" : "?"); });
    list.Invoke("x", 4, true);
    EXPECT_EQ(seen, "x4!");
    CallbackList<> none;
    int count = 0;
    none.Add([&] { ++count; });
    none.Invoke();
    none();
    EXPECT_EQ(count, 2);
}
