#include "game/ui/crafting/CraftingComponents.h"

#include "engine/core/Template.h"
#include "game/ui/crafting/ItemSlotUI.h"

void CraftingComponents::Register() { ComponentRegistry::Register<ItemSlotUI>("ItemSlotUI"); }
