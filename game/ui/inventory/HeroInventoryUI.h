#pragma once
// The hero's inventory window (WindowId::InventoryWindow). Grid positions 0 to 4 form the
// quick-switch row, drawn apart under switchListItemsParent, tinted cyan and numbered "1" to "5"
// as the number keys that toggle them; the rest of the grid follows under inventoryItemsParent.
// The grid is sized when the hero is set, so that no entry's position falls beyond it.

#include "engine/core/Math.h"
#include "game/ui/inventory/InventoryUI.h"

class HeroInventoryUI final : public InventoryUI {
public:
    static constexpr Color SwitchRowColor{0, 1, 1, 1};

    // How many slots the grid of `inventory` gets: 121, or more when an entry's position or the
    // number of entries asks for more.
    static int SlotCount(const Inventory& inventory);

    void RecreateInventorySlots() override;
    // Renumbers the items shown beyond the quick-switch row, in slot order, to 5, 6, 7, ...,
    // leaving the row as it is; then redraws.
    void Compact();

    // InventoryUI's fields and "switchListItemsParent".
    const FieldTable& Fields() const override;

private:
    Ref<Transform> switchListItemsParent;
};
