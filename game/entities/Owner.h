#pragma once
// Put on a summoned actor: ties it to its master. A minion fights for its master's team, drops
// no loot of its own and goes back to its own team when released.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}  // namespace VexCore

class Owner : public Component {
public:
    // Finds the minion on the same object, remembers its team and stops it dropping loot.
    void Awake() override;

    // Stores the master, makes it the minion's owner and gives the minion the master's team; the
    // hero's minions get an attack-range circle.
    void SetOwner(VexCore::Person* owner);
    VexCore::Person* GetOwner() const;
    // Gives the minion its own team back, clears its owner and removes this component.
    void RemoveOwner();

private:
    Ref<VexCore::Person> _owner;
    Ref<VexCore::Person> _minion;
    int _defaultTeam = 0;
};
