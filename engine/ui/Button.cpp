/*
 * Left clicks and direct calls share Press, so both pass the same checks before listeners run.
 */
#include "engine/ui/Button.h"

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}
