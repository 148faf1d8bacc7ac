/*
 * Binds each crafting component class to the name under which templates can ask for it.
 */
#include "game/ui/crafting/CraftingComponents.h"

#include "engine/core/Template.h"
#include "game/ui/crafting/AttachRecipePanel.h"
#include "game/ui/crafting/CraftButton.h"
#include "game/ui/crafting/CraftItemWindow.h"
#include "game/ui/crafting/CraftTutorial.h"
#include "game/ui/crafting/CraftUI.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/crafting/PinArrow.h"
#include "game/ui/crafting/RecipeSlot.h"
#include "game/ui/crafting/ZoneCraftPanel.h"
#include "game/ui/crafting/ZoneSelectionButton.h"

void CraftingComponents::Register() {
    // The string is the contract with the templates: changing it means changing each template that
    // uses it, while the C++ class can be renamed on its own. CraftUI, for one, throws when its
    // panel template comes up without a ZoneCraftPanel.
    ComponentRegistry::Register<ItemSlotUI>("ItemSlotUI");
    ComponentRegistry::Register<RecipeSlot>("RecipeSlot");
    ComponentRegistry::Register<ZoneSelectionButton>("ZoneSelectionButton");
    ComponentRegistry::Register<ZoneCraftPanel>("ZoneCraftPanel");
    ComponentRegistry::Register<CraftUI>("CraftUI");
    ComponentRegistry::Register<CraftItemWindow>("CraftItemWindow");
    ComponentRegistry::Register<CraftButton>("CraftButton");
    ComponentRegistry::Register<CraftTutorial>("CraftTutorial");
    ComponentRegistry::Register<AttachRecipePanel>("AttachRecipePanel");
    ComponentRegistry::Register<PinArrow>("PinArrow");
}
