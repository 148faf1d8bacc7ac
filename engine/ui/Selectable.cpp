/*
 * Turns pointer events, the interactable flag and the canvas groups above into one selection
 * state, and writes the matching colour to the target graphic as a tint. The pointer handlers
 * change two flags, inside and down, then call ApplyTransition, which works the state out afresh.
 * Update repeats that call because a canvas group can change without the control being told.
 * Disabling clears both flags and puts the tint back to white.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being let go gets a white tint, or it would keep the last state's colour with
    // nothing here left to update it.
    if (Graphic* old = _targetGraphic.Get(); old && old != graphic) old->SetTint(Color::White());
    _targetGraphic = graphic;
    ApplyTransition();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority: a control that can't be used shows as disabled even
    // while held. Dragging off a held control gives Normal and coming back gives Pressed again,
    // since leaving doesn't clear _pointerDown.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic || _transition != Transition::ColorTint) return;
    Color tint = _colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Highlighted: tint = _colors.highlightedColor; break;
        case SelectionState::Pressed: tint = _colors.pressedColor; break;
        case SelectionState::Disabled: tint = _colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    const float m = _colors.colorMultiplier;
    // Alpha is multiplied and clamped like the other channels. With a multiplier of 2, a pressed
    // channel of 0.78 becomes 1.56 and is passed on as 1.
    graphic->SetTint({Mathf::Clamp01(tint.r * m), Mathf::Clamp01(tint.g * m), Mathf::Clamp01(tint.b * m), Mathf::Clamp01(tint.a * m)});
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    // Flags left set would show the control as highlighted or pressed when it is enabled again.
    _pointerInside = false;
    _pointerDown = false;
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(Color::White());
}

void Selectable::Update() { ApplyTransition(); }

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    ApplyTransition();
}

const FieldTable& Selectable::Fields() const {
    static constexpr const char* transitions[] = {"None", "ColorTint"};
    static const FieldTable table{Field::Of<&Selectable::_interactable>("interactable"),
                                  Field::Of<&Selectable::_targetGraphic>("targetGraphic"),
                                  Field::Of<&Selectable::_transition>("transition", transitions),
                                  Field::Of<&Selectable::_colors, &ColorBlock::normalColor>("normalColor"),
                                  Field::Of<&Selectable::_colors, &ColorBlock::highlightedColor>("highlightedColor"),
                                  Field::Of<&Selectable::_colors, &ColorBlock::pressedColor>("pressedColor"),
                                  Field::Of<&Selectable::_colors, &ColorBlock::disabledColor>("disabledColor"),
                                  Field::Of<&Selectable::_colors, &ColorBlock::colorMultiplier>("colorMultiplier")};
    return table;
}
