/*
 * Checks a registry that keeps entries in consecutive slots and reports each entry's index to a
 * functor, so that an entry can be removed by the place it holds. RemoveAt fills the hole with the
 * last entry, while Vacate empties a slot where it is and leaves closing the gaps to Compact. The
 * tests compare recorded places with real slots for raw pointers, owning pointers and plain ids.
 */
#include "engine/core/SwapRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {
struct Item {
    std::string name;
    // Starts at an index no test here reaches, so a place that was not recorded cannot pass for a
    // valid one.
    std::size_t place = 999;
};

using Registry = SwapRegistry<Item*, IndexField<&Item::place>>;

// Dereferences every entry, so it needs a registry without vacated slots, for example right after
// Compact.
std::vector<std::string> Names(const Registry& registry) {
    std::vector<std::string> names;
    for (const Item* item : registry) names.push_back(item->name);
    return names;
}

// Every entry's back-index names its own slot.
void ExpectPlacesMatch(const Registry& registry) {
    for (std::size_t i = 0; i < registry.Size(); ++i) {
        if (registry[i]) {
            EXPECT_EQ(registry[i]->place, i) << registry[i]->name;
        }
    }
}
}  // namespace

class SwapRegistryTest : public ::testing::Test {
protected:
    Item a{"a"}, b{"b"}, c{"c"}, d{"d"};
    Registry registry;

    void SetUp() override {
        for (Item* item : {&a, &b, &c, &d}) registry.Add(item);
    }
};

TEST_F(SwapRegistryTest, AddRecordsAndReturnsThePlace) {
    Item e{"e"};
    EXPECT_EQ(registry.Add(&e), 4u);
    EXPECT_EQ(e.place, 4u);
    ExpectPlacesMatch(registry);
}

TEST_F(SwapRegistryTest, RemovingMovesTheLastIntoTheHoleAndFixesItsPlace) {
    struct Case {
        std::string removed;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases{
        {"a", {"d", "b", "c"}},  // first: the last takes its place
        {"b", {"a", "d", "c"}},  // middle
        {"d", {"a", "b", "c"}},  // last: nothing moves
    };
    for (const Case& test : cases) {
        Registry fresh;
        Item items[] = {{"a"}, {"b"}, {"c"}, {"d"}};
        for (Item& item : items) fresh.Add(&item);
        Item& removed = *std::find_if(std::begin(items), std::end(items), [&](const Item& i) { return i.name == test.removed; });
        // Removing "a" at 0 moves "d" from 3 to 0, so d.place has to become 0 as well.
        fresh.RemoveAt(removed.place);
        EXPECT_EQ(Names(fresh), test.left) << test.removed;
        ExpectPlacesMatch(fresh);
    }
}

TEST_F(SwapRegistryTest, RemovingByTheStoredPlaceRepeatedlyEmptiesIt) {
    // Each removal goes through the place the entry holds now, which earlier removals may have moved.
    for (Item* item : {&a, &c, &d, &b}) {
        // The slots go from a b c d to d b c, then d b, then b, so d is removed at 0 although it
        // was added at 3.
        registry.RemoveAt(item->place);
        ExpectPlacesMatch(registry);
    }
    EXPECT_TRUE(registry.Empty());
}

TEST_F(SwapRegistryTest, VacatedSlotsKeepTheOrderUntilCompact) {
    registry.Vacate(b.place);
    registry.Vacate(a.place);
    EXPECT_EQ(registry.Size(), 4u);
    EXPECT_EQ(registry[0], nullptr);
    EXPECT_EQ(registry[2], &c);  // the others stay where they are until the compaction

    registry.Compact();
    EXPECT_THAT(Names(registry), ElementsAre("c", "d"));
    ExpectPlacesMatch(registry);

    // Slots freed after a compaction are dropped by the next one, and adding goes on at the end.
    Item e{"e"};
    // The compaction left c at 0 and d at 1, so e lands at 2 and moves down to 1 once d is gone.
    registry.Add(&e);
    registry.Vacate(d.place);
    registry.Compact();
    EXPECT_THAT(Names(registry), ElementsAre("c", "e"));
    ExpectPlacesMatch(registry);
}

TEST(SwapRegistryOwningTest, VacatingAnOwnedEntryDestroysItAtOnce) {
    struct Owned {
        std::size_t place = 0;
        bool* destroyed;
        ~Owned() { *destroyed = true; }
    };
    SwapRegistry<std::unique_ptr<Owned>, IndexField<&Owned::place>> owning;
    bool firstGone = false, secondGone = false;
    // Owned declares a destructor and so has no implicit move: make_unique copies the temporary,
    // whose own destruction then sets the flag.
    owning.Add(std::make_unique<Owned>(Owned{0, &firstGone}));
    Owned* second = owning[owning.Add(std::make_unique<Owned>(Owned{0, &secondGone}))].get();
    firstGone = secondGone = false;  // the temporaries above

    owning.Vacate(0);
    EXPECT_TRUE(firstGone);
    owning.Compact();
    EXPECT_FALSE(secondGone);
    // Compaction moves the owning pointer from slot 1 to 0 and not the object, so the raw address
    // still holds.
    EXPECT_EQ(owning[0].get(), second);
    EXPECT_EQ(second->place, 0u);
}

TEST(SwapRegistryOuterPlaceTest, PlacesKeptOutsideTheEntriesFollowTheirMoves) {
    // Entries that are plain ids, with their places in a table of their own.
    struct PlaceTable {
        std::vector<std::size_t>* places;
        void operator()(int id, std::size_t index) const { (*places)[static_cast<std::size_t>(id)] = index; }
    };
    std::vector<std::size_t> places(5, 999);
    SwapRegistry<int, PlaceTable> ids(PlaceTable{&places});
    for (int id = 0; id < 5; ++id) ids.Add(id);
    // The ids go from 0 1 2 3 4 to 0 4 2 3, which sets places[4] to 1; removing there leaves 0 3
    // 2.
    ids.RemoveAt(places[1]);
    ids.RemoveAt(places[4]);
    for (std::size_t i = 0; i < ids.Size(); ++i) EXPECT_EQ(places[static_cast<std::size_t>(ids[i])], i);
    EXPECT_THAT(ids.Entries(), ElementsAre(0, 3, 2));
}
