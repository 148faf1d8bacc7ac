/*
 * Holds items in a list and reports changes to it through callback lists. An added item either
 * tops up an existing stack or joins the list with callbacks wired back here, so equipping,
 * changing or removing the item itself runs this inventory's code. Adding, removing and consuming
 * end in callOnChange, which first drops entries whose stack is used up and then tells the
 * listeners. That clean-up removes items and so re-enters callOnChange, which means listeners can
 * be told more than once for one action.
 */
#include "game/items/Inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/frame/EventManager.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"

void Inventory::addItem(ItemPtr item) {
    ItemPtr existing = GetItemByData(item->Data());
    // Two items without a definition also match each other in the lookup, hence the null test
    // before canStack is read.
    if (existing && existing->Data() && existing->Data()->canStack) {
        const int merged = Mathf::SaturatingAdd(existing->stack, item->stack);
        // Added in 64 bits so that the check cannot overflow itself: 2147483640 plus 10 gives
        // 2147483650, which differs from the capped 2147483647 and is logged while the old stack
        // is still in place.
        if (static_cast<std::int64_t>(existing->stack) + item->stack != merged)
            Log::Warning(fmt::format("{} pieces of {} do not fit the stack of {}; it holds {}", item->stack, existing->Data()->name,
                                     existing->stack, merged));
        existing->stack = merged;
    } else {
        // Runs before the item is listed; otherwise its own order would count as taken and it
        // would be moved.
        FixOrderForItem(*item);
        std::weak_ptr<Inventory*> self = _self;
        item->onChange = [self] {
            if (auto inventory = self.lock()) (*inventory)->callOnChange();
        };
        item->onRemove = [self](Item& removed) {
            if (auto inventory = self.lock()) (*inventory)->removeItemForAction(removed);
        };
        item->onEquip = [self](Item& equippedItem, bool equipped) {
            if (auto inventory = self.lock()) (*inventory)->callOnEquip(equippedItem, equipped);
        };
        items.push_back(item);
    }
    // After a merge this passes the item handed in, with the amount added, not the entry that
    // grew.
    callOnAdd(item);
    callOnChange();
}

int Inventory::FreeCellsCount() const { return InventorySize - static_cast<int>(items.size()); }

bool Inventory::IsFull() const { return static_cast<int>(items.size()) > InventorySize - 1; }

bool Inventory::CanAddItem(const ItemData* itemData) const {
    // A stackable kind already held needs no new cell, so it fits even with all 121 in use.
    if (itemData && itemData->canStack && GetItemByData(itemData)) return true;
    return !IsFull();
}

bool Inventory::CanAddItem(const Item& item) const { return CanAddItem(item.Data()); }

void Inventory::removeItem(const ItemPtr& item, bool canUnequip) {
    // Held here: unequipping runs listeners that may drop the caller's reference.
    const ItemPtr keep = item;
    if (canUnequip && keep->Equipped()) keep->SetEquipped(false);
    // Searched only after unequipping, whose listeners may change the list and invalidate an
    // earlier iterator.
    const auto it = std::find(items.begin(), items.end(), keep);
    if (it != items.end()) items.erase(it);
    callOnRemove(keep);
    callOnChange();
}

void Inventory::removeItemForAction(Item& item) {
    // The entry itself when listed; otherwise the item's own owner (items are always shared).
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemPtr& entry) { return entry.get() == &item; });
    ItemPtr owned = it != items.end() ? *it : item.weak_from_this().lock();
    if (owned) removeItem(owned, true);
}

// Takes the list by value because clearItems passes the very member that removeItem erases from.
void Inventory::removeItems(std::vector<ItemPtr> list) {
    for (const ItemPtr& entry : list) removeItem(entry, true);
}

void Inventory::clearItems() {
    removeItems(items);
    callOnChange();
}

std::vector<Inventory::ItemPtr> Inventory::getEquippedItems() const {
    std::vector<ItemPtr> equipped;
    for (const ItemPtr& entry : items)
        if (entry->Equipped()) equipped.push_back(entry);
    return equipped;
}

bool Inventory::hasItems(std::span<const ItemCount> list) const {
    return std::all_of(list.begin(), list.end(), [this](const ItemCount& entry) { return HasItemCount(entry); });
}

bool Inventory::HasItemCount(const ItemData* itemData, int count) const {
    return std::any_of(items.begin(), items.end(),
                       [&](const ItemPtr& entry) { return entry->Data() == itemData && entry->stack >= count; });
}

bool Inventory::HasItemCount(const ItemCount& itemCount) const {
    return HasItemCount(itemCount.itemData, itemCount.count);
}

void Inventory::consumeItemList(std::span<const ItemCount> list) {
    for (const ItemCount& cost : list) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const ItemPtr& entry) {
            return entry->Data() == cost.itemData && entry->stack >= cost.count;
        });
        // A row no single entry covers is skipped: callers check hasItems first.
        if (it == items.end()) continue;
        const ItemPtr entry = *it;
        // May reach zero; the entry then stays listed, and OnChangeItemCount sees it empty, until
        // callOnChange removes it.
        entry->stack -= cost.count;
        OnChangeItemCount.Invoke(entry);
    }
    callOnChange();
}

int Inventory::CountOf(const ItemData* itemData) const {
    const ItemPtr entry = GetItemByData(itemData);
    return entry ? entry->stack : 0;
}

Inventory::ItemPtr Inventory::GetItemByData(const ItemData* itemData) const {
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemPtr& entry) { return entry->Data() == itemData; });
    return it != items.end() ? *it : nullptr;
}

int Inventory::GetMaxOrder() const {
    int maxOrder = 0;
    for (const ItemPtr& entry : items) maxOrder = std::max(maxOrder, entry->order);
    return maxOrder;
}

void Inventory::FixOrderForItem(Item& item) {
    std::unordered_set<int> used;
    for (const ItemPtr& entry : items) used.insert(entry->order);
    if (item.order != -1 && !used.count(item.order)) return;
    // One past the highest order is free, so the search ends there at the latest: orders 0, 1 and
    // 3 give 2, while 0, 1 and 2 give 3.
    const int last = GetMaxOrder() + 1;
    for (int i = 0; i <= last; ++i) {
        if (!used.count(i)) {
            item.order = i;
            return;
        }
    }
    item.order = 0;
}

void Inventory::Compress() {
    // All orders are cleared first so that FixOrderForItem hands out 0, 1, 2 and so on in list
    // order instead of keeping the old ones.
    for (const ItemPtr& entry : items) entry->order = -1;
    if (items.size() > 1 && ItemConst::StartToolData) {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [](const ItemPtr& entry) { return entry->Data() == ItemConst::StartToolData; });
        // Moves the starting tool to the front and keeps the rest in sequence: A, B, tool, C
        // becomes tool, A, B, C.
        if (it != items.end()) std::rotate(items.begin(), it, it + 1);
    }
    for (const ItemPtr& entry : items) FixOrderForItem(*entry);
}

void Inventory::CheckZeroCountItems() {
    std::vector<ItemPtr> empty;
    for (const ItemPtr& entry : items)
        if (entry->stack <= 0) empty.push_back(entry);
    // removeItem erases an entry before it notifies, so the nested calls back into this method run
    // out.
    if (!empty.empty()) removeItems(std::move(empty));
}

void Inventory::callOnChange() {
    CheckZeroCountItems();
    OnChange.Invoke();
}

void Inventory::callOnAdd(const ItemPtr& item) { OnAdd.Invoke(item); }

void Inventory::callOnRemove(const ItemPtr& item) { OnRemove.Invoke(item); }

void Inventory::callOnEquip(Item& item, bool equipped) {
    OnEquip.Invoke(item, equipped);
    EventManager::TriggerEvent(OnEquipEvent(this, Ref<Item>(&item), equipped));
}
