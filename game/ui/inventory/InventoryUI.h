#pragma once
// A window that shows an inventory as a grid of slots, one per grid position (Item::order). The
// player drags items between slots to rearrange them (the dragged icon rides under
// dragTransform), taps one to open its information window, or throws it away with the slot's
// remove button after a yes/no question. The slots redraw from the inventory's OnChange.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/ui/inventory/TargetSlotProvider.h"
#include "game/ui/windows/Window.h"

class Inventory;
class InventorySlotUI;
class Transform;

namespace VexCore {
class Person;
}

class InventoryUI : public Window {
public:
    // The grid of a plain inventory window: positions 0 to 120.
    static constexpr int GridSlots = 121;

    VexCore::Person* TargetPerson() const;
    // Stores the person and shows its inventory.
    void SetTargetPerson(VexCore::Person* person);
    Inventory* Storage() const;
    // Shows `inventory`: listens to its changes (instead of the last one's), rebuilds the slots
    // and fills them.
    void SetStorage(std::shared_ptr<Inventory> inventory);
    ::TargetSlotProvider& TargetSlotProvider() { return targetSlotProvider; }

    // Destroys the slots and makes new ones for every grid position.
    virtual void RecreateInventorySlots();
    // Clones the slot template under `parent` for grid position `order` and wires it.
    InventorySlotUI* CreateSlot(int order, Transform& parent);
    // Each slot shows the first entry whose order is its position, or nothing.
    void UpdateUI();
    // Raises the shown inventory's change notification.
    void Change();

    bool AllowEquip() const { return allowEquip; }
    const std::vector<Ref<InventorySlotUI>>& Slots() const { return slots; }
    InventorySlotUI* SlotAt(int order) const;
    Transform* DragTransform() const { return dragTransform.Get(); }

    // Window's fields and "inventoryItemsParent", "dragTransform" (paths below the window),
    // "slotPrefab" (a template name), "allowEquip".
    const FieldTable& Fields() const override;

protected:
    // Destroys the slot objects and empties the list.
    void DestroySlots();

    Ref<Transform> inventoryItemsParent;
    Ref<Transform> dragTransform;
    std::string slotPrefab;
    bool allowEquip = true;
    std::vector<Ref<InventorySlotUI>> slots;

private:
    void Wire(InventorySlotUI& slot);
    void OpenItemWindow(const InventorySlotUI& slot);
    static void AskRemove(const InventorySlotUI& slot);
    void DragIcon(InventorySlotUI& slot, Vector2 pointer);
    void EndDrag(InventorySlotUI& slot);

    std::weak_ptr<Inventory> storage;
    ::TargetSlotProvider targetSlotProvider;
    Ref<VexCore::Person> targetPerson;
    Connection _storageChange;  // UpdateUI on the shown inventory's OnChange
};
