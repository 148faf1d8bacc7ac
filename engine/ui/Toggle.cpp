/*
 * Keeps the on/off state and the graphic's enabled flag in step: both setters, a graphic change
 * and enabling all end in ShowGraphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Graphic.h"

void Toggle::SetIsOn(bool value) {
    // Setting the current value again notifies nobody.
    if (value == _isOn) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, when the state and the graphic already agree.
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // The field table binds _isOn directly rather than through a setter, so the graphic is matched
    // here.
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

const FieldTable& Toggle::Fields() const {
    static const FieldTable table{Selectable::Fields(),
                                  {Field::Of<&Toggle::_isOn>("isOn"), Field::Of<&Toggle::_graphic>("graphic")}};
    return table;
}
