/*
 * Checks that a Connection owns one subscription in a CallbackList and ends it when it is reset,
 * destroyed or assigned over. Connect subscribes as Add does, but hands back this owner instead of
 * an id. The effect is seen from two sides: the lines that listeners write to a shared vector, and
 * the list's own count. Other tests let the lifetimes cross, with the list moved, copied or
 * destroyed while a connection to it is still held.
 */
#include "engine/core/Connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

using ::testing::ElementsAre;

namespace {
struct Listener {
    std::string name;
    std::vector<std::string>* out;
    void OnHit(int damage) { out->push_back(name + " " + std::to_string(damage)); }
};
}  // namespace

class ConnectionTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    CallbackList<int> list;
};

TEST_F(ConnectionTest, TheSubscriptionEndsWithTheConnectionOrItsReset) {
    {
        Connection scoped = list.Connect(&a, &Listener::OnHit);
        EXPECT_TRUE(scoped.Connected());
        list.Invoke(1);
    }
    list.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a 1"));
    EXPECT_TRUE(list.Empty());

    Connection reset = list.Connect([&](int v) { calls.push_back("fn " + std::to_string(v)); });
    reset.Reset();
    EXPECT_FALSE(reset.Connected());
    reset.Reset();  // once ended, nothing more happens
    list.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("a 1"));
}

TEST_F(ConnectionTest, MovingHandsTheSubscriptionOver) {
    Connection first = list.Connect(&a, &Listener::OnHit);
    Connection second = std::move(first);
    first.Reset();  // moved from: holds nothing
    list.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a 1"));

    // Assigning ends what the target held: the member never holds two subscriptions.
    second = list.Connect(&b, &Listener::OnHit);
    list.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a 1", "b 2"));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(ConnectionTest, ReconnectingTheSameSubscriberKeepsOneSubscription) {
    Connection member;
    // Connect runs before the assignment, so from the second round the list briefly holds the pair
    // twice; ending the old connection takes one out and leaves one.
    for (int i = 0; i < 3; ++i) member = list.Connect(&a, &Listener::OnHit);
    EXPECT_EQ(list.Count(), 1u);
    member.Reset();
    EXPECT_TRUE(list.Empty());
}

TEST_F(ConnectionTest, EndingRemovesByIdentityAsRemoveDoes) {
    // Someone else's subscription of the same pair, and an identical free callable, stay.
    list.Add(&a, &Listener::OnHit);
    Connection pair = list.Connect(&a, &Listener::OnHit);
    list.Add([&](int v) { calls.push_back("fn " + std::to_string(v)); });
    Connection function = list.Connect([&](int v) { calls.push_back("fn " + std::to_string(v)); });
    // Both lambdas write the same text and both pairs are equal, so one line of each kind below
    // shows that each reset removed a single entry.
    pair.Reset();
    function.Reset();
    list.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a 1", "fn 1"));
}

TEST_F(ConnectionTest, AConnectionOutlivingItsListDoesNothing) {
    Connection orphan;
    {
        CallbackList<int> shortLived;
        orphan = shortLived.Connect(&a, &Listener::OnHit);
    }
    orphan.Reset();  // the list is gone: nothing to remove from, and nothing touched
    EXPECT_FALSE(orphan.Connected());
}

TEST_F(ConnectionTest, ConnectionsFollowAMovedListButNotACopy) {
    auto original = std::make_unique<CallbackList<int>>();
    Connection connection = original->Connect(&a, &Listener::OnHit);
    CallbackList<int> moved = std::move(*original);
    // Destroys the list that Connect was called on, so the connection can only work if it now
    // refers to the moved one.
    original.reset();
    CallbackList<int> copy = moved;
    // Ends the subscription in moved alone. The copy keeps its own entry, which no connection
    // controls, hence "a 2" without "a 1".
    connection.Reset();
    moved.Invoke(1);
    copy.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a 2"));
    EXPECT_EQ(moved.Count(), 0u);
}

TEST_F(ConnectionTest, ASubscriberMayEndItsOwnConnectionWhileCalled) {
    Connection self;
    self = list.Connect([&](int v) {
        calls.push_back("once " + std::to_string(v));
        // The callable is removed from the list while it is still running.
        self.Reset();
    });
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("once 1"));
    EXPECT_TRUE(list.Empty());
}
