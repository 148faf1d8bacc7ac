/*
 * Checks the rules by which EventManager hands a record to its subscribers, above all when the
 * list changes while a delivery is running. Listeners append to one shared log, and the tests
 * compare that log with the exact expected order. The order is that of subscription, and a
 * delivery walks the live list by position, so joining, leaving and nesting inside a handler have
 * visible effects. The last tests cover lifetime: a subscription ends with its listener or with
 * the Connection that holds it. EventManager is used through static calls, so subscriptions left
 * behind would reach the next test.
 */
#include "game/frame/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/Events.h"

namespace {

struct Ping {
    int n = 0;
};

// Shared by the listeners so that the order between them can be seen; the fixture empties it
// before each test.
std::vector<std::string> calls;

// Subscribes to Ping and logs "name:n"; `onEvent` runs after the log entry with the listener's own copy.
class PingListener : public EventListener<Ping> {
public:
    explicit PingListener(std::string name) : name(std::move(name)) {}
    void OnEvent(Ping e) override {
        // Logged before the hook runs, so whatever a nested delivery writes comes after this
        // entry.
        calls.push_back(name + ":" + std::to_string(e.n));
        if (onEvent) onEvent(e);
    }
    void Subscribe() { EventManager::AddListener<Ping>(this); }
    void Unsubscribe() { EventManager::RemoveListener<Ping>(this); }

    std::string name;
    std::function<void(Ping&)> onEvent;
};

// One object listening to two record types.
class PersonWatcher : public EventListener<Events::PersonBorn>, public EventListener<Events::PersonDie> {
public:
    // The record type picks the overload, and each type needs its own subscription.
    void OnEvent(Events::PersonBorn) override { ++born; }
    void OnEvent(Events::PersonDie) override { ++died; }
    int born = 0;
    int died = 0;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    PingListener a{"a"}, b{"b"}, c{"c"};  // leave the bus when the test ends
};

TEST_F(EventManagerTest, DeliversToSubscribersInSubscriptionOrder) {
    b.Subscribe();
    a.Subscribe();
    c.Subscribe();
    a.Subscribe();  // a second subscription of the same object is ignored

    EventManager::TriggerEvent(Ping{7});

    EXPECT_EQ((std::vector<std::string>{"b:7", "a:7", "c:7"}), calls);
    // The lookup takes the record type at run time; other tests use the template form for the same
    // question.
    EXPECT_TRUE(EventManager::SubscriptionExists(typeid(Ping), &a));
}

TEST_F(EventManagerTest, RaisingATypeNobodyListensToDoesNothing) {
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
    EventManager::TriggerEvent(Ping{1});
    a.Unsubscribe();  // removing from a type without subscribers is allowed too
    EXPECT_TRUE(calls.empty());
    // Neither raising nor removing may leave an empty entry behind for the type.
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
}

TEST_F(EventManagerTest, TheEntryGoesWithTheLastSubscriberAndComesBack) {
    a.Subscribe();
    b.Subscribe();
    c.Unsubscribe();  // not subscribed: nothing happens
    a.Unsubscribe();
    EXPECT_TRUE(EventManager::HasSubscribers(typeid(Ping)));
    b.Unsubscribe();
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
    EXPECT_FALSE(EventManager::SubscriptionExists(typeid(Ping), &b));

    // The list for Ping was dropped with its last subscriber, so this has to start a new one.
    c.Subscribe();
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ((std::vector<std::string>{"c:2"}), calls);
}

TEST_F(EventManagerTest, ASubscriberAddedDuringADeliveryIsCalledInIt) {
    // c joins behind b while a is still being called, and the same delivery reaches it. The end of
    // the walk is therefore not fixed when the delivery starts.
    a.onEvent = [&](Ping&) { c.Subscribe(); };
    a.Subscribe();
    b.Subscribe();

    EventManager::TriggerEvent(Ping{1});

    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1", "c:1"}), calls);
}

TEST_F(EventManagerTest, ARemovalDuringADeliverySkipsTheNextSubscriber) {
    // a sits at position 0. When it leaves, b slides to 0 while the delivery moves on to position
    // 1, which is now c. A handler that unsubscribes itself costs its neighbour that one event.
    a.onEvent = [&](Ping&) { a.Unsubscribe(); };
    a.Subscribe();
    b.Subscribe();
    c.Subscribe();

    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ((std::vector<std::string>{"a:1", "c:1"}), calls) << "b moved into a's place and was passed over";

    // Nobody leaves this time, so b is served again; the skip lasted for one delivery only.
    calls.clear();
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ((std::vector<std::string>{"b:2", "c:2"}), calls);
}

// Leaving outside a delivery is cheap (it leaves a hole), but the next delivery sees the list as
// if the leaver had been taken out at once: the order of the others, and the skip after a
// removal during the delivery, stay as they were.
TEST_F(EventManagerTest, LeavingBetweenDeliveriesKeepsTheOrderAndTheSkip) {
    PingListener d{"d"};
    for (PingListener* l : {&a, &b, &c, &d}) l->Subscribe();
    // The list now counts as a, c, d. When a leaves during the delivery, c takes position 0 and
    // the walk goes on with d at position 1.
    b.Unsubscribe();
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping>(&b));
    a.onEvent = [&](Ping&) { a.Unsubscribe(); };
    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ((std::vector<std::string>{"a:1", "d:1"}), calls) << "c moved into a's place and was passed over";

    // Many leave and some come back: those who stayed keep their order, the comers queue behind.
    std::vector<std::unique_ptr<PingListener>> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(std::make_unique<PingListener>(std::to_string(i)));
        crowd.back()->Subscribe();
    }
    // Keeps the 34 multiples of 3 and takes out the other 66, which leaves gaps throughout the
    // list.
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 0) crowd[static_cast<std::size_t>(i)]->Unsubscribe();
    // 4 left in the loop above, so it queues again behind 99. The second call finds it subscribed
    // and adds nothing.
    crowd[4]->Subscribe();
    crowd[4]->Subscribe();
    c.Unsubscribe();
    calls.clear();
    EventManager::TriggerEvent(Ping{2});
    // d is the only early listener left, as a, b and c have gone. Then come 0, 3 up to 99 in their
    // old order, and the returned 4 last.
    std::vector<std::string> expected{"d:2"};
    for (int i = 0; i < 100; i += 3) expected.push_back(std::to_string(i) + ":2");
    expected.push_back("4:2");
    EXPECT_EQ(expected, calls);
    EXPECT_TRUE(EventManager::SubscriptionExists<Ping>(crowd[4].get()));
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping>(crowd[5].get()));

    // A copy of a subscriber is subscribed to nothing, and leaving it changes nothing.
    PingListener copy = *crowd[3];
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping>(&copy));
    copy.Unsubscribe();
    EXPECT_TRUE(EventManager::SubscriptionExists<Ping>(crowd[3].get()));
    // Most of these left long ago; leaving twice is harmless, so the loop need not know who is
    // still in.
    for (auto& l : crowd) l->Unsubscribe();
    d.Unsubscribe();
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
}

TEST_F(EventManagerTest, AnEmptiedListEndsTheDeliveryAndAFreshListIsNotSeen) {
    // Taking out a and b empties the list being walked, which ends the delivery. c goes into a new
    // list that this delivery does not look at, unlike a subscriber added while the old list still
    // has members.
    a.onEvent = [&](Ping&) {
        a.Unsubscribe();
        b.Unsubscribe();
        c.Subscribe();  // starts a new list for Ping
    };
    a.Subscribe();
    b.Subscribe();

    EventManager::TriggerEvent(Ping{1});
    EXPECT_EQ((std::vector<std::string>{"a:1"}), calls);

    calls.clear();
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ((std::vector<std::string>{"c:2"}), calls);
}

TEST_F(EventManagerTest, NestedDeliveriesRunToTheirEndFirst) {
    a.onEvent = [](Ping& e) {
        // The check on 1 stops the recursion. The inner delivery serves both a and b with 2 before
        // the outer one goes on to b with 1.
        if (e.n == 1) EventManager::TriggerEvent(Ping{2});
    };
    a.Subscribe();
    b.Subscribe();

    EventManager::TriggerEvent(Ping{1});

    EXPECT_EQ((std::vector<std::string>{"a:1", "a:2", "b:2", "b:1"}), calls);
}

TEST_F(EventManagerTest, AnExceptionStopsTheDeliveryAndReachesThePublisher) {
    bool fail = true;
    b.onEvent = [&](Ping&) {
        if (fail) throw std::runtime_error("subscriber failed");
    };
    a.Subscribe();
    b.Subscribe();
    c.Subscribe();

    EXPECT_THROW(EventManager::TriggerEvent(Ping{1}), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1"}), calls);

    // A second delivery reaches all three in order, so the exception left neither the list nor the
    // delivery state damaged.
    fail = false;
    calls.clear();
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ((std::vector<std::string>{"a:2", "b:2", "c:2"}), calls);
}

TEST_F(EventManagerTest, EverySubscriberGetsItsOwnCopy) {
    // The reference points at the by-value parameter of a's OnEvent, so the 99 stays there and b
    // still gets 5.
    a.onEvent = [](Ping& e) { e.n = 99; };
    a.Subscribe();
    b.Subscribe();
    const Ping sent{5};

    EventManager::TriggerEvent(sent);

    EXPECT_EQ((std::vector<std::string>{"a:5", "b:5"}), calls);
    EXPECT_EQ(5, sent.n);
}

TEST_F(EventManagerTest, RecordTypesAreIndependentChannels) {
    PersonWatcher watcher;
    // The object could take both records but subscribes to one, so the first PersonBorn must pass
    // it by.
    EventManager::AddListener<Events::PersonDie>(&watcher);

    EventManager::TriggerEvent(Events::PersonBorn{});
    EXPECT_EQ(0, watcher.born);
    EXPECT_EQ(0, watcher.died);

    EventManager::AddListener<Events::PersonBorn>(&watcher);
    EventManager::TriggerEvent(Events::PersonBorn{});
    EventManager::TriggerEvent(Events::PersonDie{});
    EXPECT_EQ(1, watcher.born);
    EXPECT_EQ(1, watcher.died);

    EventManager::RemoveListener<Events::PersonDie>(&watcher);
    EXPECT_TRUE(EventManager::SubscriptionExists<Events::PersonBorn>(&watcher));
    EXPECT_FALSE(EventManager::SubscriptionExists<Events::PersonDie>(&watcher));
}

TEST_F(EventManagerTest, ADestroyedListenerLeavesTheBus) {
    a.Subscribe();
    {
        // Destroyed at the closing brace without unsubscribing. If its entry stayed, the next
        // delivery would call a dead object.
        PingListener shortLived("short");
        shortLived.Subscribe();
        EventManager::TriggerEvent(Ping{1});
    }
    EventManager::TriggerEvent(Ping{2});
    EXPECT_EQ((std::vector<std::string>{"a:1", "short:1", "a:2"}), calls);

    a.Unsubscribe();
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
}

TEST_F(EventManagerTest, AConnectionEndsItsSubscriptionOnResetOrDestruction) {
    Connection held = EventManager::Connect<Ping>(&a);
    {
        // Going out of scope ends b's subscription, so b is missing from the log from the second
        // event on.
        Connection scoped = EventManager::Connect<Ping>(&b);
        EventManager::TriggerEvent(Ping{1});
    }
    EventManager::TriggerEvent(Ping{2});
    // Connecting again keeps the one subscription, as subscribing twice does.
    Connection again = EventManager::Connect<Ping>(&a);
    EventManager::TriggerEvent(Ping{3});
    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1", "a:2", "a:3"}), calls);

    // held and again name the same subscription, so the first Reset ends it for both.
    held.Reset();
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping>(&a));
    again.Reset();  // the subscription it named is gone already: nothing happens
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
}

TEST_F(EventManagerTest, AConnectionMovedAwayKeepsTheSubscriptionAlive) {
    Connection first = EventManager::Connect<Ping>(&a);
    // The subscription moves over to second; first is left empty, which is why its Reset below
    // changes nothing.
    Connection second = std::move(first);
    first.Reset();
    EXPECT_TRUE(EventManager::SubscriptionExists<Ping>(&a));
    // Assigning an empty Connection gives up the one held before, as Reset would.
    second = {};
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping>(&a));
}

TEST_F(EventManagerTest, ANullListenerIsRefused) {
    EXPECT_THROW(EventManager::AddListener<Ping>(nullptr), std::invalid_argument);
    // The refusal must come before the list for Ping is created, or an empty entry would remain.
    EXPECT_FALSE(EventManager::HasSubscribers(typeid(Ping)));
}

}  // namespace
