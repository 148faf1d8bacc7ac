#pragma once
// Keeps an object (a health bar, an effect panel, a bullet holder) over an actor: at the actor's
// position plus an offset, by default the height of the actor's picture so that it floats above
// its head, plus whatever its users added.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class FollowObject : public Component {
public:
    // Follows `person` from now on and moves there at once; returns itself.
    FollowObject* FollowTo(VexCore::Person& person);
    // Stops following.
    void Detach();
    // Adds (x, y) to the extra offset.
    void SetOffset(float x, float y);
    // The height of the actor's picture becomes the offset's y, when needOffset.
    void UpdateOffset();
    // Moves to the actor's position plus both offsets (z from the actor), while the actor lives.
    void UpdatePosition();

    VexCore::Person* Person() const;

    // Fields: "offset" [x, y], "needOffset" (default true).
    const FieldTable& Fields() const override;
    // After the actor's moves and tweens of the frame, so it is drawn where the actor is.
    void LateUpdate() override;
    void OnDestroy() override;

    Vector2 offset;
    Vector2 additionalOffset;
    bool needOffset = true;

private:
    Ref<VexCore::Person> _person;
    Connection _sizeConnection;
};
