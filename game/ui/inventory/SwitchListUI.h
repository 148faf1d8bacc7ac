#pragma once
// The HUD's quick bar: mirrors the hero's grid positions 0 to 4, one SwitchListSlot each (the
// children that carry one, in child order). Tapping a slot, or the number keys 1 to 5 while the
// bar is enabled, toggles the equipped flag of the item there. Redraws on every change of the
// hero's inventory.

#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Inventory;
class SwitchListSlot;

namespace VexCore {
class Person;
}

class SwitchListUI final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    VexCore::Person* TargetPerson() const;
    // Stores the person, listens to its inventory's changes (instead of the last one's), redraws.
    void SetTargetPerson(VexCore::Person* person);
    // Each slot shows the first entry whose order is its index, or nothing.
    void UpdateUI();
    // A number key: index 0 for key 1. Other indices are ignored.
    void OnNumPressedListener(int num);

    const std::vector<Ref<SwitchListSlot>>& Slots() const { return slots; }

private:
    Ref<VexCore::Person> _targetPerson;
    std::weak_ptr<Inventory> _inventory;
    std::vector<Ref<SwitchListSlot>> slots;
    Connection _inventoryChange;
    Connection _numberKeys;  // while enabled
};
