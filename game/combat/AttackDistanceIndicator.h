#pragma once
// The attack-range circle drawn around the hero and its helpers: a circle of radius AtkDst that
// follows the actor's centre, resized on every equip change, gone when the actor dies.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class AttackDistanceIndicator : public Component {
public:
    // Names its object "ADI <definition>", follows `person` and sizes itself.
    void Attach(VexCore::Person& person);
    // The actor it follows, or nullptr once that is gone.
    VexCore::Person* Person() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Resize();
    void OnChangeEquip(bool equipped);
    void OnPersonDie();

    Ref<VexCore::Person> person;
    std::array<Connection, 2> _personConnections;  // equips and death of the person
};
