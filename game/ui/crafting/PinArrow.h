#pragma once
// The recipe guide's arrow around the hero: the guide service places it on the hero and turns it
// toward the actor that carries a missing material; its child "view" (the drawn arrow, set off
// from the centre) then circles the hero on the side of the target. When the target is beyond
// the edge of the screen, the view slides out along the arrow to that edge, so that the player
// sees where to go without losing the hero.
//
// When it comes up it hands itself to the guide service, which may have woken before it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Transform;

class PinArrow final : public Component {
public:
    void Awake() override;
    // The child "view", or null.
    Transform* View() const { return _view.Get(); }
    // Sets the view's distance from the hero along the arrow: the authored one, or as far as the
    // screen's edge (less a margin) when `target` lies beyond it. Call after placing and turning.
    void FitToScreen(Vector2 hero, Vector2 target);
    // The view's distance from the hero as authored.
    float RestOffset() const { return _restOffset; }

    // World units kept between the view and the edge: clear of the HUD's bars along the top.
    static constexpr float EdgeMargin = 3.f;

private:
    Ref<Transform> _view;
    float _restOffset = 0;
};
