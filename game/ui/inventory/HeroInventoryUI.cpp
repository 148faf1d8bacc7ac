/*
 * Lays out the hero's slots under two parents while keeping them in one list indexed by grid
 * position. The base window calls RecreateInventorySlots once the new inventory is stored, which
 * lets SlotCount size the grid from it. Compact works on what the slots show, then has the base
 * redraw them.
 */
#include "game/ui/inventory/HeroInventoryUI.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/inventory/InventorySlotUI.h"

int HeroInventoryUI::SlotCount(const Inventory& inventory) {
    if (inventory.items.empty()) return GridSlots;
    int greatestOrder = 0;
    for (const Inventory::ItemPtr& entry : inventory.items) greatestOrder = std::max(greatestOrder, entry->order);
    // With a highest order of 130 and 40 entries this is max(131, 121, 40) = 131.
    return std::max({greatestOrder + 1, GridSlots, static_cast<int>(inventory.items.size())});
}

void HeroInventoryUI::RecreateInventorySlots() {
    DestroySlots();
    const Inventory* inventory = Storage();
    const int count = inventory ? SlotCount(*inventory) : GridSlots;
    Transform* row = switchListItemsParent.Get();
    Transform* grid = inventoryItemsParent.Get();
    for (int order = 0; order < count; ++order) {
        const bool inRow = order < Inventory::EquipSize;
        Transform* parent = inRow ? row : grid;
        // A skipped position gets no slot, but CreateSlot still files later ones under their own
        // order.
        if (!parent) continue;
        InventorySlotUI* slot = CreateSlot(order, *parent);
        if (!inRow) continue;
        if (Text* number = slot->SwitchListNum()) {
            number->gameObject().SetActive(true);
            number->SetText(std::to_string(order + 1));
        }
        // Set as the normal colour, so the tint returns whenever UpdateColor finds no equipped
        // item.
        slot->SetNormalColor(SwitchRowColor);
    }
}

void HeroInventoryUI::Compact() {
    int next = Inventory::EquipSize;
    const int end = std::min(static_cast<int>(slots.size()), GridSlots);
    for (int order = Inventory::EquipSize; order < end; ++order)
        if (const InventorySlotUI* slot = SlotAt(order))
            if (Item* item = slot->GetItem()) item->order = next++;
    UpdateUI();
}

const FieldTable& HeroInventoryUI::Fields() const {
    static const FieldTable table{InventoryUI::Fields(), {Field::Of<&HeroInventoryUI::switchListItemsParent>("switchListItemsParent")}};
    return table;
}
