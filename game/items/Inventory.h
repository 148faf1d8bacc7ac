#pragma once
// The item container of one actor: stacks like items, caps the number of entries, answers and
// consumes recipe lists, keeps grid orders unique and tells its listeners about every change.
// Equipping is a flag on the item; the inventory tells its own OnEquip list (where the owning
// actor applies the slot rule), then raises Inventory::OnEquipEvent on the event bus for anyone
// else. The owner listens here rather than on the bus: with every actor on the bus, each equip of
// a crowd being spawned would reach the whole crowd.
//
// The inventory's address is its identity on the bus (the sender of its equip records), so it
// is neither copied nor moved; models hold it through std::shared_ptr.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "game/frame/Events.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"

class ItemData;

class Inventory {
public:
    using OnEquipEvent = InventoryOnEquipEvent;
    using ItemPtr = std::shared_ptr<Item>;

    static constexpr int EquipSize = 5;        // quick-switch positions: grid orders 0 to 4
    static constexpr int InventorySize = 121;  // entry capacity

    Inventory() = default;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Merges into the first entry of the same stackable kind, or appends the item with a free
    // grid position and this inventory's callbacks. Does not check the capacity. A merged stack
    // stops at the largest count (pieces beyond it are not kept, with a warning) rather than
    // wrapping round and losing what it held.
    void addItem(ItemPtr item);
    int FreeCellsCount() const;
    bool IsFull() const;
    bool CanAddItem(const ItemData* itemData) const;
    bool CanAddItem(const Item& item) const;
    // Unequips first when asked; removes the entry; OnRemove; change notification. An item that
    // is not in the list still gets OnRemove and the notification.
    void removeItem(const ItemPtr& item, bool canUnequip);
    void removeItemForAction(Item& item);
    void removeItems(std::vector<ItemPtr> list);
    void clearItems();
    std::vector<ItemPtr> getEquippedItems() const;
    bool hasItems(std::span<const ItemCount> list) const;
    // Whether one single entry holds at least `count` pieces.
    bool HasItemCount(const ItemData* itemData, int count) const;
    bool HasItemCount(const ItemCount& itemCount) const;
    // Callers check hasItems first.
    void consumeItemList(std::span<const ItemCount> list);
    // The stack of the first entry of that kind, or 0.
    int CountOf(const ItemData* itemData) const;
    ItemPtr GetItemByData(const ItemData* itemData) const;
    int GetMaxOrder() const;
    void FixOrderForItem(Item& item);
    void Compress();
    void CheckZeroCountItems();

    void callOnChange();
    void callOnAdd(const ItemPtr& item);
    void callOnRemove(const ItemPtr& item);
    void callOnEquip(Item& item, bool equipped);

    std::vector<ItemPtr> items;  // insertion order; the grid position is each item's order
    CallbackList<> OnChange;
    CallbackList<const ItemPtr&> OnAdd;
    CallbackList<const ItemPtr&> OnChangeItemCount;
    CallbackList<const ItemPtr&> OnRemove;
    CallbackList<Item&, bool> OnEquip;  // the item and its new state, before the bus record

private:
    // Items can outlive the inventory that wired their callbacks (a dropped item, a message that
    // still shows it); the callbacks hold this weakly and do nothing once the inventory is gone.
    std::shared_ptr<Inventory*> _self = std::make_shared<Inventory*>(this);
};
