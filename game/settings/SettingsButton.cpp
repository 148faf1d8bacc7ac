/*
 * Carries one on/off setting between the preferences, its button and the event bus. Construction
 * loads, shows and announces the value before the click listener is attached; a click then flips
 * it, stores it and repeats the showing and announcing. Button and label are fetched from their
 * Refs at each use, so a switch without them still keeps its value.
 */
#include "game/settings/SettingsButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventManager.h"
#include "game/frame/MyPrefs.h"
#include "game/ui/settings/Option.h"

SettingsButton::SettingsButton(std::string key, Option* option, SettingsUpdateType type, bool defaultValue)
    : _key(std::move(key)), _updateType(type) {
    if (option) {
        _button = option->optionButton;
        _buttonLabel = option->buttonLabel;
    }
    _value = Load(defaultValue);
    UpdateButton();
    Event();
    if (Button* button = _button.Get()) button->AddListener([this] { Update(); });
}

void SettingsButton::Update() {
    _value = !_value;
    Save();
    UpdateButton();
    Event();
}

// A caller that wants the button and the listeners to follow must call UpdateButton and Event
// itself.
void SettingsButton::UpdateValue() {
    _value = !_value;
    Save();
}

void SettingsButton::UpdateButton() {
    if (Button* button = _button.Get())
        if (Image* image = button->GetComponent<Image>()) image->SetColor(_value ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    if (Text* label = _buttonLabel.Get()) label->SetText(_value ? "ON" : "OFF");
}

void SettingsButton::Event() const { EventManager::TriggerEvent(SettingsValueUpdate(_updateType, _value)); }

void SettingsButton::Save() const { MyPrefs::SaveBoolean(_key, _value); }

bool SettingsButton::Load(bool defaultValue) const { return MyPrefs::LoadBoolean(_key, defaultValue); }

Button* SettingsButton::ButtonOf() const { return _button.Get(); }
