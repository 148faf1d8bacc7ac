/*
 * Checks how an inventory merges, places, counts, consumes, removes and compresses entries, and in
 * what order it raises its callbacks. The fixture fills a few definitions, Add wraps them in items
 * and hands these to one inventory per test, while FixOrderTest pushes entries straight into the
 * list to set up exact places. Tests subscribe after their setup, or clear the log after it, so
 * that the recorded calls come from the step under test. ItemConst::StartToolData and the
 * EventManager listeners outlive a single test, so whoever sets or registers there has to undo it.
 */
#include "game/items/Inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/frame/EventListener.h"
#include "game/frame/EventManager.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "tests/support/LogCapture.h"

namespace {

using ItemPtr = Inventory::ItemPtr;

// A small catalogue: stackable materials and non-stackable equipment.
class InventoryTest : public testing::Test {
protected:
    InventoryTest() {
        Make(wood, "WoodData", {ItemType::material}, true);
        Make(gel, "GelData", {ItemType::material}, true);
        Make(helmet, "SlimeHelmetData", {ItemType::armor, ItemType::helmet}, false);
        Make(bow, "SlimeBowData", {ItemType::weapon, ItemType::bow}, false);
        Make(startTool, "StartToolData", {ItemType::weapon, ItemType::tool}, false);
    }

    static void Make(ItemData& data, std::string name, std::vector<ItemType> type, bool canStack) {
        data.name = std::move(name);
        data.type = std::move(type);
        data.canStack = canStack;
    }

    // An order of -1 asks for no particular place and leaves the choice to addItem. The returned
    // pointer is the item handed in, which for a merged stack is not the entry in the list, so
    // tests that need the entry keep the result of the first Add.
    ItemPtr Add(const ItemData& data, int stack = 1, int order = -1) {
        ItemPtr item = Item::Create(&data, stack, order, false);
        inventory.addItem(item);
        return item;
    }

    // Places are read in list order and not sorted, so a result shows both the sequence of the
    // entries and their numbering.
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const ItemPtr& item : inventory.items) orders.push_back(item->order);
        return orders;
    }

    // Items point at these definitions, so they are declared before the inventory and destroyed
    // after it.
    ItemData wood, gel, helmet, bow, startTool;
    Inventory inventory;
};

TEST_F(InventoryTest, StackableKindsMergeAndTheAddedItemIsAnnounced) {
    ItemPtr first = Add(wood, 3);
    std::vector<ItemPtr> added;
    int changes = 0;
    inventory.OnAdd.Add([&](const ItemPtr& item) { added.push_back(item); });
    inventory.OnChange.Add([&] { ++changes; });

    ItemPtr five = Add(wood, 5);
    ASSERT_EQ(inventory.items.size(), 1u);
    // The existing entry survives and grows from 3 to 8, while OnAdd hands out the arriving item,
    // so a listener sees the 5 pieces that came and not the total.
    EXPECT_EQ(inventory.items[0], first);
    EXPECT_EQ(first->stack, 8);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], five);
    EXPECT_EQ(changes, 1);
    // The merged item is not wired to the inventory.
    EXPECT_FALSE(five->onChange);
}

// A merged stack stops at the largest count: wrapping round would turn a full stack negative, and
// the next change notification would remove it with everything it held.
TEST_F(InventoryTest, MergedStacksStopAtTheLargestCountAndKeepWhatTheyHeld) {
    // The largest value of a 32-bit int; one piece more would not fit the stack count.
    constexpr int MaxCount = 2147483647;
    struct Case {
        const char* name;
        std::vector<int> adds;
        int held;
        bool piecesLeftOut;
    };
    // The two near-full rows sit on either side of the limit: MaxCount - 2 plus 3 is one too many,
    // MaxCount - 3 plus 3 lands exactly on it and must not warn. In the row of large adds, 1 << 30
    // twice is already 2147483648, so the second add reaches the limit and the later ones add
    // nothing.
    const Case cases[] = {
        {"full plus five", {MaxCount, 5}, MaxCount, true},
        {"full plus full", {MaxCount, MaxCount}, MaxCount, true},
        {"near full plus enough to pass", {MaxCount - 2, 3}, MaxCount, true},
        {"near full plus exactly enough", {MaxCount - 3, 3}, MaxCount, false},
        {"many large adds", {1 << 30, 1 << 30, 1 << 30, 1 << 30}, MaxCount, true},
        {"small ones still add up", {3, 5}, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the warnings of one row from counting for the next;
        // the inventory is shared by the rows and is emptied for the same reason.
        LogCapture log;
        inventory.clearItems();
        for (int stack : c.adds) Add(wood, stack);
        EXPECT_EQ(log.Count(LogType::Warning) > 0, c.piecesLeftOut) << "pieces that do not fit are reported";
        ASSERT_EQ(inventory.items.size(), 1u);
        EXPECT_EQ(inventory.CountOf(&wood), c.held);
    }
}

TEST_F(InventoryTest, NonStackableKindsTakeSeparateEntriesAndPlaces) {
    ItemPtr a = Add(helmet);
    ItemPtr b = Add(helmet);
    ASSERT_EQ(inventory.items.size(), 2u);
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1}));
    // Adding wires the callbacks through which the item later reaches its inventory, as it now has
    // an entry of its own.
    EXPECT_TRUE(b->onChange && b->onEquip && b->onRemove);
    // Two helmets are held, yet the count is 1, because it is taken from one entry and not summed
    // over equal ones.
    EXPECT_EQ(inventory.CountOf(&helmet), 1);
}

TEST_F(InventoryTest, CapacityIsEnforcedByCanAddItemOnly) {
    // Helmets do not stack, so each takes a cell, and the wood adds one: 119 + 1 = 120 entries
    // still leave one cell free. The next helmet makes 121 and fills the inventory.
    for (int i = 0; i < 119; ++i) Add(helmet);
    Add(wood);
    EXPECT_EQ(inventory.items.size(), 120u);
    EXPECT_FALSE(inventory.IsFull());
    EXPECT_EQ(inventory.FreeCellsCount(), 1);
    EXPECT_TRUE(inventory.CanAddItem(&helmet));

    Add(helmet);
    EXPECT_TRUE(inventory.IsFull());
    EXPECT_EQ(inventory.FreeCellsCount(), 0);
    EXPECT_FALSE(inventory.CanAddItem(&helmet));
    EXPECT_FALSE(inventory.CanAddItem(&gel));  // stackable, but not held yet
    EXPECT_TRUE(inventory.CanAddItem(&wood));  // merges into the held entry
    EXPECT_TRUE(inventory.CanAddItem(*Item::Create(&wood, 4, -1, false)));

    // addItem itself does not refuse.
    Add(bow);
    EXPECT_EQ(inventory.items.size(), 122u);
}

TEST_F(InventoryTest, CountsComeFromSingleEntries) {
    // Stacks are set by hand to give two entries of 3 for a kind that does not merge. Together
    // they hold 6, but a request for 5 fails since no single entry covers it.
    Add(helmet).get()->stack = 3;
    Add(helmet).get()->stack = 3;
    EXPECT_FALSE(inventory.HasItemCount(&helmet, 5));
    EXPECT_TRUE(inventory.HasItemCount(&helmet, 3));
    EXPECT_EQ(inventory.CountOf(&helmet), 3);
    EXPECT_EQ(inventory.CountOf(&gel), 0);
    EXPECT_EQ(inventory.GetItemByData(&gel), nullptr);

    Add(wood, 4);
    // The wood row matches its entry exactly, 4 of 4, and the helmet row needs 2 of 3. In the
    // second list the wood is still met, so the gel that is not held is what makes the whole list
    // fail.
    const std::vector<ItemCount> enough{ItemCount(&wood, 4), ItemCount(&helmet, 2)};
    const std::vector<ItemCount> tooMuch{ItemCount(&wood, 4), ItemCount(&gel, 1)};
    EXPECT_TRUE(inventory.hasItems(enough));
    EXPECT_FALSE(inventory.hasItems(tooMuch));
    // An empty list asks for nothing and counts as fulfilled.
    EXPECT_TRUE(inventory.hasItems(std::vector<ItemCount>{}));
}

TEST_F(InventoryTest, ConsumingAnEntryToZeroRemovesItAfterReportingIt) {
    ItemPtr woodEntry = Add(wood, 3);
    ItemPtr gelEntry = Add(gel, 5);
    std::vector<std::string> log;
    // The handler looks the item up while it is being told of the new count, which shows whether a
    // used-up entry is still listed at that moment.
    inventory.OnChangeItemCount.Add([&](const ItemPtr& item) {
        log.push_back(item->Data()->name + " " + std::to_string(item->stack) + " in list " +
                      std::to_string(inventory.GetItemByData(item->Data()) != nullptr));
    });
    inventory.OnRemove.Add([&](const ItemPtr& item) { log.push_back("removed " + item->Data()->name); });
    inventory.OnChange.Add([&] { log.push_back("change " + std::to_string(inventory.items.size())); });

    inventory.consumeItemList(std::vector<ItemCount>{ItemCount(&wood, 3), ItemCount(&gel, 2)});
    // Wood goes from 3 to 0 and gel from 5 to 3. Both counts are reported before the wood leaves
    // the list, so listeners can still find the entry at zero; both change calls then see one
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"WoodData 0 in list 1", "GelData 3 in list 1", "removed WoodData",
                                             "change 1", "change 1"}));
    ASSERT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.items[0], gelEntry);
    EXPECT_EQ(gelEntry->stack, 3);
}

TEST_F(InventoryTest, RemovingUnequipsAndAnAbsentItemStillNotifies) {
    ItemPtr worn = Add(bow);
    worn->SetEquipped(true);
    std::vector<ItemPtr> removed;
    int changes = 0;
    inventory.OnRemove.Add([&](const ItemPtr& item) { removed.push_back(item); });
    inventory.OnChange.Add([&] { ++changes; });

    inventory.removeItem(worn, true);
    EXPECT_FALSE(worn->Equipped());
    EXPECT_TRUE(inventory.items.empty());
    EXPECT_EQ(removed, (std::vector<ItemPtr>{worn}));
    // Unequipping raises a change of its own, so listeners must cope with two calls for one
    // removal.
    EXPECT_EQ(changes, 2);  // the unequip and the removal

    // This item was not added to the inventory, but removing it still raises OnRemove and one
    // OnChange, taking the count from 2 to 3.
    ItemPtr stranger = Item::Create(&gel, 1, -1, false);
    inventory.removeItem(stranger, true);
    EXPECT_EQ(removed.back(), stranger);
    EXPECT_EQ(changes, 3);

    // Keeping the flag when asked to.
    ItemPtr kept = Add(bow);
    kept->SetEquipped(true);
    inventory.removeItem(kept, false);
    EXPECT_TRUE(kept->Equipped());
}

TEST_F(InventoryTest, ThrowingAnItemAwayRemovesItFromItsInventory) {
    ItemPtr a = Add(helmet);
    ItemPtr b = Add(gel, 2);
    // The item gets to its inventory through the onRemove callback wired by addItem, and drops its
    // callbacks afterwards.
    a->remove();
    EXPECT_EQ(inventory.items, (std::vector<ItemPtr>{b}));
    EXPECT_FALSE(a->onChange);

    // An item that outlives its inventory no longer reaches it.
    ItemPtr orphan;
    {
        Inventory gone;
        orphan = Item::Create(&bow, 1, -1, false);
        gone.addItem(orphan);
    }
    orphan->SetEquipped(true);
    orphan->remove();
    EXPECT_TRUE(orphan->Equipped());
}

TEST_F(InventoryTest, ClearRemovesEverythingAndEquippedItemsList) {
    ItemPtr worn = Add(bow);
    Add(wood, 2);
    ItemPtr hat = Add(helmet);
    worn->SetEquipped(true);
    hat->SetEquipped(true);
    // Equipped items come in list order, with the wood between them left out.
    EXPECT_EQ(inventory.getEquippedItems(), (std::vector<ItemPtr>{worn, hat}));

    int removed = 0;
    inventory.OnRemove.Add([&](const ItemPtr&) { ++removed; });
    inventory.clearItems();
    EXPECT_TRUE(inventory.items.empty());
    // OnRemove is raised once per entry, also for the wood, which was not equipped.
    EXPECT_EQ(removed, 3);
    EXPECT_FALSE(worn->Equipped());
}

// The places already held, the place the arriving item asks for (-1 for none) and the place it
// should end up with.
struct OrderCase {
    const char* what;
    std::vector<int> held;
    int arriving;
    int expected;
};

// The parameter interface is mixed in separately because InventoryTest already derives from
// testing::Test.
class FixOrderTest : public InventoryTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(FixOrderTest, GivesAFreePlace) {
    for (int order : GetParam().held) {
        ItemPtr entry = Item::Create(&helmet, 1, order, false);
        inventory.items.push_back(entry);  // placed as loaded, without renumbering
    }
    ItemPtr item = Item::Create(&helmet, 1, GetParam().arriving, false);
    // The arriving item is not in the list yet, so its own wish does not count as taken.
    inventory.FixOrderForItem(*item);
    EXPECT_EQ(item->order, GetParam().expected) << GetParam().what;
}

// With 0, 1 and 3 held, the lowest free place is 2: it goes to an item without a wish and to one
// whose wish 1 is taken, while a free wish such as 7 is kept even though it leaves a gap. Entries
// at -1 occupy no place, so the first one given is 0.
INSTANTIATE_TEST_SUITE_P(Orders, FixOrderTest,
                         testing::Values(OrderCase{"empty", {}, -1, 0},
                                         OrderCase{"gap", {0, 1, 3}, -1, 2},
                                         OrderCase{"free wish kept", {0, 1, 3}, 7, 7},
                                         OrderCase{"taken wish moved", {0, 1, 3}, 1, 2},
                                         OrderCase{"after the last", {0, 1, 2}, -1, 3},
                                         OrderCase{"unplaced entries", {-1, -1}, -1, 0}));

// The helmets sit at 0 and 1. Since the first is itself in the list, its 0 counts as taken and it
// moves to 2, so an item should have its place fixed before it is listed.
TEST_F(InventoryTest, AnEntryAlreadyListedCountsItsOwnPlace) {
    ItemPtr a = Add(helmet);
    ItemPtr b = Add(helmet);
    inventory.FixOrderForItem(*a);
    EXPECT_EQ(a->order, 2);
    EXPECT_EQ(inventory.GetMaxOrder(), 2);
    // An empty inventory also answers 0, so this value alone does not tell it from one whose last
    // entry is at place 0.
    EXPECT_EQ(Inventory().GetMaxOrder(), 0);
}

TEST_F(InventoryTest, CompressPutsTheStartToolFirstAndNumbersInListOrder) {
    ItemConst::StartToolData = &startTool;
    // The wished places 4, 0, 2 and 9 differ from the list order on purpose: sorting by them would
    // give tool, b, a, c, whereas Compress keeps a before b and only moves the tool to the front.
    ItemPtr a = Add(helmet, 1, 4);
    ItemPtr tool = Add(startTool, 1, 0);
    ItemPtr b = Add(bow, 1, 2);
    ItemPtr c = Add(gel, 1, 9);
    inventory.Compress();
    EXPECT_EQ(inventory.items, (std::vector<ItemPtr>{tool, a, b, c}));
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1, 2, 3}));
    // The pointer is global and startTool dies with the fixture. The checks above are EXPECT,
    // which does not leave the test early, so this line is reached after a failed one too.
    ItemConst::StartToolData = nullptr;
}

TEST_F(InventoryTest, CompressWithoutTheStartToolKeepsTheListOrder) {
    ItemPtr a = Add(helmet, 1, 5);
    ItemPtr b = Add(bow, 1, 1);
    // Sorting by the old places 5 and 1 would swap the two entries; only the numbers change, to 0
    // and 1.
    inventory.Compress();
    EXPECT_EQ(inventory.items, (std::vector<ItemPtr>{a, b}));
    EXPECT_EQ(Orders(), (std::vector<int>{0, 1}));
}

// Records equip records and change notifications in one timeline.
class EquipRecorder : public EventListener<Inventory::OnEquipEvent> {
public:
    // Registration lasts exactly as long as the object, so the global manager is not left with a
    // pointer to a recorder that is gone.
    explicit EquipRecorder(std::vector<std::string>& log) : _log(log) { EventManager::AddListener(this); }
    ~EquipRecorder() override { EventManager::RemoveListener(this); }
    void OnEvent(Inventory::OnEquipEvent e) override {
        records.push_back(e);
        _log.push_back(std::string("equip ") + (e.equipped ? "on" : "off"));
    }
    std::vector<Inventory::OnEquipEvent> records;

private:
    // Held by reference so that the test's own handlers write into the same sequence; the vector
    // must therefore be declared before the recorder.
    std::vector<std::string>& _log;
};

TEST_F(InventoryTest, EquippingRaisesTheBusRecordThenTheChange) {
    std::vector<std::string> log;
    EquipRecorder recorder(log);
    inventory.OnChange.Add([&] { log.push_back("change"); });
    ItemPtr worn = Add(bow);
    // Drops the change raised by adding the bow.
    log.clear();

    worn->SetEquipped(true);
    EXPECT_EQ(log, (std::vector<std::string>{"equip on", "change"}));
    ASSERT_EQ(recorder.records.size(), 1u);
    // The bus is shared, so the record names the inventory it came from.
    EXPECT_EQ(recorder.records[0].sender, &inventory);
    EXPECT_EQ(recorder.records[0].item.Get(), worn.get());

    // Materials cannot be equipped: nothing is raised.
    log.clear();
    Add(wood)->SetEquipped(true);
    EXPECT_EQ(log, (std::vector<std::string>{"change"}));  // only the add
}

}  // namespace
