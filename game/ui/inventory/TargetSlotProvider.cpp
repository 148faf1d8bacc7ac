/*
 * Reads, clears and tints the slot held in targetSlot, which other code sets directly; without
 * one, tinting does nothing.
 */
#include "game/ui/inventory/TargetSlotProvider.h"

#include "game/ui/inventory/InventorySlotUI.h"

bool TargetSlotProvider::HasTarget() const { return static_cast<bool>(targetSlot); }

void TargetSlotProvider::ResetTarget() { targetSlot = nullptr; }

void TargetSlotProvider::SetColor(Color color) const {
    if (InventorySlotUI* slot = targetSlot.Get()) slot->SetBackColor(color);
}
