#include "engine/ui/Toggle.h"

#include "engine/core/JsonFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFields.h"

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    SetIsOnWithoutNotify(value);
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
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Selectable::ReadFields(fields, reader);
    Fields::Read(fields, "isOn", _isOn);
    UiFields::ReadComponent(fields, "graphic", reader, _graphic);
}
