/*
 * Lets console commands act on the inventory through the same slots and key event that the
 * player's own input uses, so the game's rules for moving and equipping items apply. Lookups
 * either return a usable object or throw a ConsoleError saying what is absent, which leaves the
 * commands themselves free of most null checks. Each command notes the items involved before it
 * acts and builds its reply afterwards.
 */
#include "app/InventoryCommands.h"

#include <fmt/format.h>

#include <string>

#include "app/Console.h"
#include "engine/core/Scene.h"
#include "game/control/PlayerController.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/inventory/InventorySlotUI.h"
#include "game/ui/inventory/InventoryUI.h"
#include "game/ui/inventory/SwitchListSlot.h"
#include "game/ui/inventory/SwitchListUI.h"
#include "game/ui/windows/UIEventListener.h"

namespace {

// The checks run from the outside in, each with its own message, so the caller learns whether the
// game, the window or the hero's inventory is lacking. A window returned from here has a storage.
InventoryUI& InventoryWindow() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    if (!windows) throw ConsoleError("the game is not running here (UIEventListener is missing)");
    InventoryUI* window = windows->WindowAs<InventoryUI>(WindowId::InventoryWindow);
    if (!window) throw ConsoleError("this scene has no inventory window");
    if (!window->Storage()) throw ConsoleError("the inventory window shows no inventory (no hero yet)");
    return *window;
}

// Positions count from 0, so a window with 20 slots takes 0 to 19. A number in range can still
// have no slot, hence the second check.
InventorySlotUI& SlotAt(const InventoryUI& window, const std::string& text, const char* what) {
    const int last = static_cast<int>(window.Slots().size()) - 1;
    const int order = Console::ParseInt(text, what, 0, last);
    InventorySlotUI* slot = window.SlotAt(order);
    if (!slot) throw ConsoleError(fmt::format("the inventory window has no slot at position {}", order));
    return *slot;
}

std::string NameOf(const Item* item) { return item && item->Data() ? item->Data()->name : "nothing"; }

ConsoleReply DragCommand(const Console::Args& args) {
    Console::ExpectCount(args, 2, 2, "drag FROM TO");
    InventoryUI& window = InventoryWindow();
    InventorySlotUI& from = SlotAt(window, args[0], "FROM");
    InventorySlotUI& to = SlotAt(window, args[1], "TO");
    if (!from.GetItem()) throw ConsoleError(fmt::format("there is no item at position {} to drag", from.Order()));
    // Both names are read before the swap, because afterwards the slots no longer hold the same
    // items.
    const std::string moved = NameOf(from.GetItem());
    const std::string exchanged = NameOf(to.GetItem());
    // A drop on a slot: the target slot takes the dragged one's item, as at the end of a mouse drag.
    to.Swap(from);
    ConsoleReply r;
    r.data = {{"from", from.Order()}, {"to", to.Order()}, {"moved", moved}, {"exchanged", exchanged}};
    // An empty target, or a drop onto the same slot, exchanges nothing, so the second half of the
    // sentence is left out.
    r.text = exchanged == "nothing" || &from == &to
                 ? fmt::format("moved {} from position {} to {}", moved, from.Order(), to.Order())
                 : fmt::format("moved {} from position {} to {}; {} went to {}", moved, from.Order(), to.Order(), exchanged, from.Order());
    return r;
}

ConsoleReply SlotCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "slot N");
    const int key = Console::ParseInt(args[0], "N", 1, 5);
    Scene* scene = Scene::ActiveOrNull();
    SwitchListUI* bar = scene ? scene->FindObjectOfType<SwitchListUI>() : nullptr;
    if (!bar) throw ConsoleError("there is no quick bar on screen");
    // Keys count from 1 and slots from 0, so key 5 reads index 4. The size test comes first
    // because a bar may have fewer than five slots, and such a key is reported as an empty slot.
    const SwitchListSlot* slot = static_cast<std::size_t>(key) <= bar->Slots().size() ? bar->Slots()[static_cast<std::size_t>(key - 1)].Get() : nullptr;
    // Looked up before the key press, while Equipped is asked after it, so the reply tells the
    // state the press led to.
    const Item* item = slot ? slot->GetItem() : nullptr;
    // The number key's own event, heard by the bar as the keyboard's is.
    PlayerController::OnNumPressed(key - 1);
    ConsoleReply r;
    r.data = {{"key", key}, {"item", NameOf(item)}, {"equipped", item && item->Equipped()}};
    if (!item)
        r.text = fmt::format("key {}: the quick-bar slot is empty", key);
    else if (!item->Data() || !item->Data()->CanEquip())
        r.text = fmt::format("key {}: {} cannot be equipped", key, NameOf(item));
    else
        r.text = fmt::format("key {}: {} is now {}", key, NameOf(item), item->Equipped() ? "equipped" : "not equipped");
    return r;
}

}  // namespace

void RegisterInventoryCommands(Console& console) {
    console.Register("drag", "drag FROM TO", "drag the item at grid position FROM onto position TO in the inventory window",
                     DragCommand);
    console.Register("slot", "slot N", "press the quick-bar key N (1 to 5): toggles the item there on or off", SlotCommand);
}
