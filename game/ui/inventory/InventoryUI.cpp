/*
 * Turns an inventory's entries into a grid of slot objects and turns the player's input on those
 * slots into moves, removals and item windows. SetStorage is the centre: it stores the inventory,
 * subscribes to it, rebuilds the slots and fills them. From then on each change notification runs
 * UpdateUI, which matches entries to slots by order. Wire connects a slot's buttons and pointer
 * events to the window, and the target slot provider remembers which slot lies under the pointer
 * until the drag ends.
 */
#include "game/ui/inventory/InventoryUI.h"

#include <stdexcept>
#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/entities/Person.h"
#include "game/frame/Events.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/inventory/InventorySlotUI.h"
#include "game/ui/windows/UIEventListener.h"

VexCore::Person* InventoryUI::TargetPerson() const { return targetPerson.Get(); }

void InventoryUI::SetTargetPerson(VexCore::Person* person) {
    targetPerson = person;
    // A null person clears the storage as well, and the grid is still rebuilt.
    SetStorage(person ? person->inventory : nullptr);
}

// The window holds the inventory weakly, so this is null once its owners are gone. The returned
// pointer keeps nothing alive and should not be stored.
Inventory* InventoryUI::Storage() const { return storage.lock().get(); }

void InventoryUI::SetStorage(std::shared_ptr<Inventory> inventory) {
    // Must precede RecreateInventorySlots, whose override in HeroInventoryUI reads Storage to size
    // the grid.
    storage = inventory;
    // One subscription at a time: a window that stayed subscribed to an earlier hero's inventory
    // would redraw this one from that one's changes (and be called after it is gone).
    _storageChange = inventory ? inventory->OnChange.Connect([this] { UpdateUI(); }) : Connection();
    RecreateInventorySlots();
    UpdateUI();
}

void InventoryUI::RecreateInventorySlots() {
    DestroySlots();
    Transform* parent = inventoryItemsParent.Get();
    if (!parent) return;
    for (int order = 0; order < GridSlots; ++order) CreateSlot(order, *parent);
}

void InventoryUI::DestroySlots() {
    for (const Ref<InventorySlotUI>& slot : slots)
        if (InventorySlotUI* alive = slot.Get()) {
            // Out of the layout and the pointer's way at once; gone at the end of the frame.
            alive->gameObject().SetActive(false);
            GameObject::Destroy(alive->gameObject());
        }
    slots.clear();
    // Otherwise a later drop could still aim at a slot of the old grid.
    targetSlotProvider.ResetTarget();
}

InventorySlotUI* InventoryUI::CreateSlot(int order, Transform& parent) {
    GameObject* object = TemplateLibrary::Default().Instantiate(slotPrefab, &parent);
    InventorySlotUI* slot = object ? object->GetComponent<InventorySlotUI>() : nullptr;
    if (!slot) throw std::runtime_error("the slot template \"" + slotPrefab + "\" has no InventorySlotUI");
    slot->SetInventoryUi(this);
    slot->SetOrder(order);
    Wire(*slot);
    // The list grows to fit the order, so the index stays equal to the position: order 5 in an
    // empty list makes six entries, the first five empty. The order must not be negative, as the
    // cast would turn it into a huge index.
    if (slots.size() <= static_cast<std::size_t>(order)) slots.resize(static_cast<std::size_t>(order) + 1);
    slots[static_cast<std::size_t>(order)] = slot;
    return slot;
}

void InventoryUI::UpdateUI() {
    const Inventory* inventory = Storage();
    if (!inventory) return;
    // The first entry with each position wins, as a search from the front would find it.
    std::vector<Item*> shown(slots.size(), nullptr);
    for (const Inventory::ItemPtr& entry : inventory->items)
        if (entry->order >= 0 && static_cast<std::size_t>(entry->order) < shown.size() && !shown[static_cast<std::size_t>(entry->order)])
            shown[static_cast<std::size_t>(entry->order)] = entry.get();
    // Slots without an entry receive null, which clears an item that has moved away. Entries with
    // a negative order or one beyond the grid stay in the inventory but are not drawn.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (InventorySlotUI* slot = slots[i].Get()) slot->SetItem(shown[i]);
}

void InventoryUI::Change() {
    if (Inventory* inventory = Storage()) inventory->callOnChange();
}

InventorySlotUI* InventoryUI::SlotAt(int order) const {
    if (order < 0 || static_cast<std::size_t>(order) >= slots.size()) return nullptr;
    // May be null within the range too, where a position was given no slot.
    return slots[static_cast<std::size_t>(order)].Get();
}

void InventoryUI::Wire(InventorySlotUI& slot) {
    // The slots live under the window and are destroyed before it, so they may call it back.
    const Ref<InventorySlotUI> self = &slot;
    // The listeners hold the slot through a Ref and look it up on each call, instead of keeping a
    // bare pointer.
    if (Button* button = slot.Btn()) button->AddListener([this, self] {
            if (const InventorySlotUI* s = self.Get()) OpenItemWindow(*s);
        });
    if (Button* remove = slot.RemoveButton()) remove->AddListener([self] {
            if (const InventorySlotUI* s = self.Get()) AskRemove(*s);
        });
    slot.OnPointerEnterEvent.Add([this, self](PointerEventData&) { targetSlotProvider.targetSlot = self; });
    // This clears the target whichever slot was left, so the exit from one slot has to arrive
    // before the entry into the next.
    slot.OnPointerExitEvent.Add([this](PointerEventData&) { targetSlotProvider.ResetTarget(); });
    slot.OnDragEvent.Add([this, self](PointerEventData& pointer) {
        if (InventorySlotUI* s = self.Get()) DragIcon(*s, pointer.position);
    });
    slot.OnEndDragEvent.Add([this, self](PointerEventData&) {
        if (InventorySlotUI* s = self.Get()) EndDrag(*s);
    });
}

void InventoryUI::OpenItemWindow(const InventorySlotUI& slot) {
    Item* item = slot.GetItem();
    if (!item) return;
    // The item window takes its equip permission from here, and passes the person on to the
    // crafting window.
    UIEventListener::ShowWindow(WindowId::InventoryItemWindow,
                                Events::WindowParams::InventoryItemWindow{item, allowEquip, targetPerson}, true);
}

void InventoryUI::AskRemove(const InventorySlotUI& slot) {
    // The question stays open for a while, so the item is held by a Ref and looked up again when
    // the answer comes.
    const Ref<Item> item = slot.GetItem();
    if (!item || !InventorySlotUI::CanRemove(item.Get())) return;
    DialogWindow::ShowDialog(
        "Remove item?",
        [item] {
            if (Item* chosen = item.Get()) chosen->remove();
        },
        nullptr);
}

void InventoryUI::DragIcon(InventorySlotUI& slot, Vector2 pointer) {
    Image* icon = slot.IconImage();
    Transform* carrier = dragTransform.Get();
    if (!slot.GetItem() || !icon || !carrier) return;
    // True only for the first drag event, since the icon then stays under the carrier. That event
    // also hides the stack count and the remove button; later ones just move the icon.
    if (icon->transform().Parent() != carrier) {
        icon->transform().SetParent(carrier, false);
        slot.ShowNoDragElements(false);
    }
    RectTransform::Of(icon->gameObject()).SetScreenPosition(pointer);
}

void InventoryUI::EndDrag(InventorySlotUI& slot) {
    if (!slot.GetItem()) return;
    if (Image* icon = slot.IconImage(); icon && slot.Btn()) {
        // The icon goes home before the exchange, because Swap redraws both slots and expects each
        // to have its own icon in place. Its position is cleared as it still carries the
        // pointer's.
        icon->transform().SetParent(&slot.Btn()->transform(), false);
        icon->transform().SetLocalPosition({0, 0, 0});
        RectTransform::Of(icon->gameObject()).SetAnchoredPosition({0, 0});
    }
    if (InventorySlotUI* target = targetSlotProvider.targetSlot.Get())
        target->Swap(slot);
    else
        slot.ShowNoDragElements(true);
}

const FieldTable& InventoryUI::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&InventoryUI::inventoryItemsParent>("inventoryItemsParent"),
                                   Field::Of<&InventoryUI::dragTransform>("dragTransform"),
                                   Field::Of<&InventoryUI::slotPrefab>("slotPrefab"),
                                   Field::Of<&InventoryUI::allowEquip>("allowEquip")}};
    return table;
}
