#pragma once
// The recipe guide's arrow around the hero: the guide service places it on the hero and turns it
// toward the actor that carries a missing material; its child "view" (the drawn arrow, set off
// from the centre) then circles the hero on the side of the target.
//
// When it comes up it hands itself to the guide service, which may have woken before it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

class PinArrow final : public Component {
public:
    void Awake() override;
    // The child "view", or null.
    Transform* View() const { return _view.Get(); }

private:
    Ref<Transform> _view;
};
