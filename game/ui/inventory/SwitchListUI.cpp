/*
 * Matches inventory entries to slots by their order number and hands each slot its item.
 * SetTargetPerson picks the inventory and connects to its changes, and each change runs UpdateUI
 * over all slots. Key presses take the same slot index and end in the slot's Equip.
 */
#include "game/ui/inventory/SwitchListUI.h"

#include "engine/core/GameObject.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/items/Inventory.h"
#include "game/ui/inventory/SwitchListSlot.h"

void SwitchListUI::Awake() {
    // Cleared first so that a repeated Awake can't list a slot twice. Children without a
    // SwitchListSlot take no index.
    slots.clear();
    for (Transform* child : transform().Children())
        if (SwitchListSlot* slot = child->gameObject().GetComponent<SwitchListSlot>()) slots.emplace_back(slot);
}

void SwitchListUI::OnEnable() { _numberKeys = PlayerController::OnNumPressed.Connect([this](int num) { OnNumPressedListener(num); }); }

void SwitchListUI::OnDisable() { _numberKeys.Reset(); }

VexCore::Person* SwitchListUI::TargetPerson() const { return _targetPerson.Get(); }

void SwitchListUI::SetTargetPerson(VexCore::Person* person) {
    _targetPerson = person;
    const std::shared_ptr<Inventory> inventory = person ? person->inventory : nullptr;
    // Stored before UpdateUI runs, which reads it; the weak pointer doesn't keep the inventory
    // alive.
    _inventory = inventory;
    _inventoryChange = inventory ? inventory->OnChange.Connect([this] { UpdateUI(); }) : Connection();
    UpdateUI();
}

void SwitchListUI::UpdateUI() {
    const std::shared_ptr<Inventory> inventory = _inventory.lock();
    if (!_targetPerson || !inventory) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Item* shown = nullptr;
        for (const Inventory::ItemPtr& entry : inventory->items)
            if (entry->order == static_cast<int>(i)) {
                shown = entry.get();
                break;
            }
        if (SwitchListSlot* slot = slots[i].Get()) slot->SetItem(shown);
    }
}

void SwitchListUI::OnNumPressedListener(int num) {
    // With five slots, 4 reaches the last one and 5 is ignored.
    if (num < 0 || static_cast<std::size_t>(num) >= slots.size()) return;
    if (SwitchListSlot* slot = slots[static_cast<std::size_t>(num)].Get()) slot->Equip();
}
