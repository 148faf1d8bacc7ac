/*
 * Ties the name of each inventory component to its C++ type in the component registry. The names
 * are plain strings, separate from the class names, so renaming a class leaves its registered name
 * as it was.
 */
#include "game/ui/inventory/InventoryComponents.h"

#include "engine/core/Template.h"
#include "game/ui/inventory/HeroInventoryUI.h"
#include "game/ui/inventory/InventorySlotUI.h"
#include "game/ui/inventory/InventoryUI.h"
#include "game/ui/inventory/ItemInfoUI.h"
#include "game/ui/inventory/SwitchListSlot.h"
#include "game/ui/inventory/SwitchListUI.h"
#include "game/ui/inventory/UpgareCell.h"

// A new component of these screens needs its own line here to be registered.
void InventoryComponents::Register() {
    ComponentRegistry::Register<InventoryUI>("InventoryUI");
    ComponentRegistry::Register<HeroInventoryUI>("HeroInventoryUI");
    ComponentRegistry::Register<InventorySlotUI>("InventorySlotUI");
    ComponentRegistry::Register<ItemInfoUI>("ItemInfoUI");
    ComponentRegistry::Register<SwitchListUI>("SwitchListUI");
    ComponentRegistry::Register<SwitchListSlot>("SwitchListSlot");
    ComponentRegistry::Register<UpgareCell>("UpgareCell");
}
