#pragma once
// The world point an actor walks towards and the unit direction to it. Behaviours choose the
// point; walking states refresh the direction every frame.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class PersonTargetPoint {
public:
    explicit PersonTargetPoint(VexCore::Person& person);

    void UpdateDir();
    void SetPoint(Vector2 point);
    void SetGlobalRandomPoint();
    void SetSpawnRandomTargetPoint();
    // The first target in view (on a walkable cell of the spawn grid when `usePathFinding`), else
    // near its master when it has one, else a random point of its spawn area.
    void SetSmartTargetPoint(bool usePathFinding);

    Vector2 Position() const { return _position; }
    Vector2 Direction() const { return _direction; }

private:
    Ref<VexCore::Person> person;
    Vector2 _position{};
    Vector2 _direction{};
};
