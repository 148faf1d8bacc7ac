#pragma once
// One of the four switches of the settings: its value lives in the preferences under its key
// (1 on, anything else off), its button shows it (tinted green and reading "ON", or red and
// "OFF"), and every change is told to the game as a SettingsValueUpdate. Creating a switch reads
// its value, shows it and tells it once, so the listeners learn every switch at start-up. A
// switch without a button (a scene without the settings window) still reads and tells its value.

#include <string>

#include "engine/core/Ref.h"
#include "game/frame/Events.h"

class Button;
class Option;
class Text;

class SettingsButton {
public:
    SettingsButton(std::string key, Option* option, SettingsUpdateType type, bool defaultValue);
    SettingsButton(const SettingsButton&) = delete;
    SettingsButton& operator=(const SettingsButton&) = delete;

    // The click: flips the value, stores it, shows it and tells it.
    void Update();
    // Flips and stores, without showing or telling.
    void UpdateValue();
    void UpdateButton();
    void Event() const;
    void Save() const;
    bool Load(bool defaultValue) const;

    bool Value() const { return _value; }
    SettingsUpdateType Type() const { return _updateType; }
    const std::string& Key() const { return _key; }
    Button* ButtonOf() const;

private:
    std::string _key;
    Ref<Button> _button;
    Ref<Text> _buttonLabel;
    SettingsUpdateType _updateType;
    bool _value = false;
};
