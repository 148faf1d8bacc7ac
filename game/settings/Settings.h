#pragma once
// The player's settings. The four switches (music, sound effects, notifications, vibration) are
// made at Start from the options of the settings window, each stored under its preferences key
// and told to the game on the event bus (SettingsValueUpdate) when made and on every click.
// Beside them: the music and effects volumes (preferences "music_volume" and "sound_volume",
// 0..1, 0.5 by default), told as SettingsVolumeUpdate, and the player's keys (KeyBindingPrefs),
// which the player controller and the input layer read from the one KeyBindings of the input.
//
// Defaults of a fresh install: music and sound on, notifications and vibration off.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyBindings.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/settings/SettingsButton.h"

class SettingsWindow;

class Settings final : public SingletonTool<Settings> {
public:
    using UpdateType = SettingsUpdateType;
    using ValueUpdate = SettingsValueUpdate;

    static constexpr const char* MusicKey = "music_key";
    static constexpr const char* SoundKey = "sound_key";
    static constexpr const char* NotificationKey = "notification_key";
    static constexpr const char* VibrationKey = "vibration_key";
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* SoundVolumeKey = "sound_volume";
    static constexpr float DefaultVolume = 0.5f;
    static constexpr const char* ApplicationVersion = "1.0";

    std::vector<std::unique_ptr<SettingsButton>> buttons;

    void Start() override;

    // Makes the four switches (again: a new scene's window).
    void LoadSettings();
    // "Linux:1.0:R": the platform, the version, R for a release build or D.
    void DisplayVersion();
    static std::string VersionText();

    // The switch of that type, or nullptr before LoadSettings.
    SettingsButton* Switch(UpdateType type) const;

    // Volumes of the music or the effects (other types throw std::invalid_argument).
    static float Volume(UpdateType type);
    // Clamps to 0..1, stores and tells it.
    static void SetVolume(UpdateType type, float volume);

    // The player's keys: the current input's bindings, with the game's actions defined.
    static KeyBindings& Bindings();
    // Gives the action the key and stores it, or says why not (nothing changes then).
    static KeyBindings::BindResult BindKey(const std::string& action, KeyCode key);
    // The same for a pad action and a pad button.
    static KeyBindings::BindResult BindPadButton(const std::string& padAction, PadButton button);
    // Every key and pad button back to its default; the stored ones go.
    static void ResetKeys();

private:
    SettingsWindow* Window() const;
};
