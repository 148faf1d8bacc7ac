#include "game/ui/windows/BlackQuad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void BlackQuad::Show() { gameObject().SetActive(true); }

void BlackQuad::Show(const Transform& target) {
    // The target's place minus one, counted without the dimmer itself: a dimmer that was after
    // the target lands right behind it too, not one place further down.
    const int targetIndex = target.GetSiblingIndex();
    const bool dimmerBefore = transform().GetSiblingIndex() < targetIndex;
    transform().SetSiblingIndex(dimmerBefore ? targetIndex - 1 : targetIndex);
    Show();
}

void BlackQuad::Hide() { gameObject().SetActive(false); }
