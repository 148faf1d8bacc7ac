#pragma once
// A body collider under an actor that shifts against the actor's view direction while it moves,
// within limits of the actor's size / 2.5.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class SmartCollider final : public Component {
public:
    void Awake() override;
    // Keeps the local position as the centre and the limits from the actor's bounds.
    void Start() override;
    void Update() override;

private:
    Ref<VexCore::Person> _person;
    Vector3 _center{};
    Vector2 _size{};
};
