#pragma once
// Remembers the inventory slot under the pointer while an item is dragged, so that the slot the
// drag started on knows where it was dropped.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class InventorySlotUI;

class TargetSlotProvider {
public:
    bool HasTarget() const;
    void ResetTarget();
    // Tints the target slot's background, when there is one.
    void SetColor(Color color) const;

    Ref<InventorySlotUI> targetSlot;
};
