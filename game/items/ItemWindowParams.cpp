// The text forms of the window records that carry an item: the name of its definition.
#include "game/frame/Events.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

std::string Events::WindowParams::CraftItemWindow::ToString() const { return ItemData ? ItemData->name : ""; }

std::string Events::WindowParams::InventoryItemWindow::ToString() const {
    const ::Item* shown = item.Get();
    return shown && shown->Data() ? shown->Data()->name : "";
}
