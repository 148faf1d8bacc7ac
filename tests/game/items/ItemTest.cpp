/*
 * Checks a single item: its private copy of the definition's stats, the callbacks it raises when
 * equipped or removed, its lifetime, and the Ext helpers that decide on displacing a worn item and
 * build a message. Items are made by Item::Create from a definition the test owns, which must
 * outlive them. Several tests set the callbacks by hand in place of an inventory, so they show
 * what the item does by itself; one uses a real Inventory because ownership is the point there.
 */
#include "game/items/Item.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/frame/Events.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusType;

namespace {

// A dmg of 0 means no stat at all: the list stays empty instead of holding a zero entry.
std::unique_ptr<ItemData> Definition(std::vector<ItemType> type, float dmg = 0) {
    auto data = std::make_unique<ItemData>();
    data->name = "TestData";
    data->type = std::move(type);
    if (dmg != 0) data->statusList.AddStatus(std::make_shared<Status>(StatusType::dmg, Operation::sum, dmg));
    return data;
}

TEST(ItemTest, WorksOnItsOwnCopyOfTheDefinitionStats) {
    const auto swordOwned = Definition({ItemType::weapon, ItemType::sword}, 6);
    const ItemData& sword = *swordOwned;
    auto item = Item::Create(&sword, 1, 3, true);
    EXPECT_EQ(item->Data(), &sword);
    EXPECT_EQ(item->order, 3);
    EXPECT_TRUE(item->Equipped());
    ASSERT_EQ(item->statusList->values.size(), 1u);
    // Different pointers show that the stat object itself was copied, not just the list that
    // refers to it.
    EXPECT_NE(item->statusList->values[0], sword.statusList.values[0]);
    // The copied stat carries the address of its item as its owner mark, so stats from different
    // items can be told apart.
    EXPECT_EQ(item->statusList->values[0]->ObjectId(), item.get());
    // The stat is changed behind the definition's back; the definition keeps 6, and the 50 is what
    // the copy and SetData below must not carry on.
    item->statusList->values[0]->value = 50;
    EXPECT_FLOAT_EQ(sword.statusList.values[0]->value, 6);

    // A copy starts again from the definition, unplaced.
    auto copy = item->Copy();
    // The original sits at place 3, but a copy gets -1 so that two items do not claim the same
    // place. The equipped flag is carried over.
    EXPECT_EQ(copy->order, -1);
    EXPECT_TRUE(copy->Equipped());
    EXPECT_FLOAT_EQ(copy->statusList->SumType(StatusType::dmg), 6);
    EXPECT_EQ(copy->statusList->values[0]->ObjectId(), copy.get());

    // Setting the definition again replaces the changed stats.
    item->SetData(&sword);
    EXPECT_FLOAT_EQ(item->statusList->SumType(StatusType::dmg), 6);
}

TEST(ItemTest, EquipNotifiesEveryTimeButOnlyForEquippableKinds) {
    const auto helmetOwned = Definition({ItemType::armor, ItemType::helmet});
    const ItemData& helmet = *helmetOwned;
    const auto gelOwned = Definition({ItemType::material});
    const ItemData& gel = *gelOwned;
    std::vector<std::string> calls;
    // Both kinds go through the same calls, and the shared log shows which of them reacted.
    for (const ItemData* data : {&helmet, &gel}) {
        auto item = Item::Create(data, 1, -1, false);
        item->onEquip = [&](Item& which, bool equipped) {
            calls.push_back(std::string(which.Data() == &helmet ? "helmet" : "gel") + (equipped ? " on" : " off"));
        };
        item->onChange = [&] { calls.push_back("change"); };
        item->SetEquipped(true);
        // Setting the same value again is not filtered out and notifies once more.
        item->SetEquipped(true);
        item->ReEquip();
        item->SetEquipped(false);
        item->ReEquip();  // not equipped: silent
        EXPECT_FALSE(item->Equipped());
    }
    // The helmet notifies for two equips, one ReEquip and one unequip, each time with onEquip
    // before onChange. The gel leaves no entry, as a material ignores the calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"helmet on", "change", "helmet on", "change", "helmet on", "change",
                                               "helmet off", "change"}));
}

TEST(ItemTest, RemoveCallsOnRemoveThenForgetsTheInventory) {
    const auto gelOwned = Definition({ItemType::material});
    const ItemData& gel = *gelOwned;
    auto item = Item::Create(&gel, 2, 0, false);
    int removed = 0;
    // The lambda captures the shared pointer by reference; a copy stored inside the item's own
    // callback would keep the item alive for good.
    item->onRemove = [&](Item& which) {
        EXPECT_EQ(&which, item.get());
        ++removed;
    };
    // These are filled only so that the checks below can see them being emptied.
    item->onChange = [] {};
    item->onEquip = [](Item&, bool) {};
    item->remove();
    // The first call has cleared onRemove, so the second finds nothing to call and the count stays
    // at 1.
    item->remove();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(item->onChange);
    EXPECT_FALSE(item->onEquip);
    EXPECT_FALSE(item->onRemove);
}

// Removing erases the list entry, here the last owner, while the item's own remove is still
// running. The item has to survive until that call is done and must be gone right after it.
TEST(ItemTest, RemovingAnItemThatOnlyItsInventoryHoldsFinishesBeforeTheItemGoes) {
    const auto gelOwned = Definition({ItemType::material});
    Inventory inventory;
    std::shared_ptr<Item> owned = Item::Create(gelOwned.get(), 1, -1, false);
    // A weak pointer watches the item without adding an owner, which would hide the case being
    // tested.
    const std::weak_ptr<Item> item = owned;
    // Moved, because a second owner left in the test would keep the use count at 2.
    inventory.addItem(std::move(owned));
    ASSERT_EQ(item.use_count(), 1);  // the inventory's is the only owner, as for any held item
    inventory.items.front()->remove();  // the remove button's path: no one else holds the item
    EXPECT_TRUE(inventory.items.empty());
    EXPECT_TRUE(item.expired());
}

TEST(ItemTest, ViewsLoseTheItemWithItsLastOwner) {
    const auto gelOwned = Definition({ItemType::material});
    const ItemData& gel = *gelOwned;
    auto item = Item::Create(&gel, 1, -1, false);
    // The view is made from a plain pointer and does not share ownership, so resetting the one
    // shared pointer destroys the item and the view turns false.
    Ref<Item> view(item.get());
    EXPECT_TRUE(view);
    item.reset();
    EXPECT_FALSE(view);
}

// The kinds of the worn item, those of the arriving one, and whether the first has to come off.
struct DisplaceCase {
    const char* what;
    std::vector<ItemType> current;
    std::vector<ItemType> incoming;
    bool displaced;
};

class NeedUnequipTest : public testing::TestWithParam<DisplaceCase> {};

TEST_P(NeedUnequipTest, SlotRule) {
    const auto currentDataOwned = Definition(GetParam().current);
    const ItemData& currentData = *currentDataOwned;
    const auto newDataOwned = Definition(GetParam().incoming);
    const ItemData& newData = *newDataOwned;
    auto current = Item::Create(&currentData, 1, -1, true);
    auto incoming = Item::Create(&newData, 1, -1, false);
    EXPECT_EQ(Ext::NeedUnequip(*current, *incoming), GetParam().displaced) << GetParam().what;
}

// All weapons share one slot, so a sword displaces a bow although their second kinds differ. Armor
// goes by piece: helmet and chest have the armor kind in common and still go together, and only a
// second helmet displaces a helmet. A skin has a slot of its own.
INSTANTIATE_TEST_SUITE_P(
    Slots, NeedUnequipTest,
    testing::Values(
        DisplaceCase{"sword takes off bow", {ItemType::weapon, ItemType::bow}, {ItemType::weapon, ItemType::sword}, true},
        DisplaceCase{"tool takes off staff", {ItemType::weapon, ItemType::staff}, {ItemType::weapon, ItemType::tool}, true},
        DisplaceCase{"weapon leaves helmet", {ItemType::armor, ItemType::helmet}, {ItemType::weapon, ItemType::bow}, false},
        DisplaceCase{"helmet leaves weapon", {ItemType::weapon, ItemType::bow}, {ItemType::armor, ItemType::helmet}, false},
        DisplaceCase{"helmet leaves chest", {ItemType::armor, ItemType::chest}, {ItemType::armor, ItemType::helmet}, false},
        DisplaceCase{"helmet takes off helmet", {ItemType::armor, ItemType::helmet}, {ItemType::armor, ItemType::helmet}, true},
        DisplaceCase{"skin takes off skin", {ItemType::skin}, {ItemType::skin}, true},
        DisplaceCase{"skin leaves boots", {ItemType::armor, ItemType::boots}, {ItemType::skin}, false}),
    [](const testing::TestParamInfo<DisplaceCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "skin leaves boots" becomes
        // skin_leaves_boots. The cast is needed because std::isalnum is undefined for negative
        // char values.
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ItemTest, MessageCarriesIconAndStack) {
    const auto gelOwned = Definition({ItemType::material});
    ItemData& gel = *gelOwned;
    // The sprite only serves as an address to compare; its content is not looked at.
    const Sprite iconSprite;
    const Sprite* icon = &iconSprite;
    gel.icon = icon;
    auto item = Item::Create(&gel, 7, -1, false);
    const Events::MessageEvent message = Ext::ToMessageEvent(*item);
    EXPECT_EQ(message.Sprite, icon);
    EXPECT_EQ(message.Count, 7);
}

}  // namespace
