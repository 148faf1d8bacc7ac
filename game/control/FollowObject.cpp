#include "game/control/FollowObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "game/entities/Person.h"

VexCore::Person* FollowObject::Person() const { return _person.Get(); }

FollowObject* FollowObject::FollowTo(VexCore::Person& person) {
    // One actor at a time: a bar handed to another actor stops listening to the first.
    Detach();
    _person = &person;
    _sizeConnection = person.OnSizeChanged.Connect(this, &FollowObject::UpdateOffset);
    UpdateOffset();
    UpdatePosition();
    return this;
}

void FollowObject::Detach() {
    _sizeConnection.Reset();
    _person.Reset();
}

void FollowObject::SetOffset(float x, float y) { additionalOffset += Vector2{x, y}; }

void FollowObject::UpdateOffset() {
    if (VexCore::Person* person = _person.Get(); person && needOffset) offset.y = person->ViewOffset();
}

void FollowObject::UpdatePosition() {
    VexCore::Person* person = _person.Get();
    if (!person) return;
    const Vector3 at = person->transform().Position();
    const Vector2 shift = offset + additionalOffset;
    transform().SetPosition({at.x + shift.x, at.y + shift.y, at.z});
}

const FieldTable& FollowObject::Fields() const {
    static const FieldTable table{Field::Of<&FollowObject::offset>("offset"), Field::Of<&FollowObject::needOffset>("needOffset")};
    return table;
}

void FollowObject::LateUpdate() { UpdatePosition(); }

// The actor's list holds this component's address: it must not outlive the subscription.
void FollowObject::OnDestroy() { Detach(); }
