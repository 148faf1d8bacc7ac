/*
 * Connects the player's stored preferences with the running game: switches, volumes and key
 * bindings are read at start, shown in the settings window when there is one, and announced as
 * events. Start sets the order: actions and stored keys, then the switches, the version label and
 * the volumes. The switches are objects owned by `buttons`; volumes and keys go through static
 * methods that keep no copy and turn to the preferences or the current input on each call. The
 * window is looked up anew for each use and may be absent; values are loaded and announced all the
 * same.
 */
#include "game/settings/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/PlayerController.h"
#include "game/ui/hud/HudShortcut.h"
#include "game/frame/Config.h"
#include "game/frame/EventManager.h"
#include "game/settings/KeyBindingPrefs.h"
#include "game/ui/settings/Option.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
// The throw makes Volume and SetVolume reject notifications and vibration before anything is read
// or stored.
const char* VolumeKey(SettingsUpdateType type) {
    switch (type) {
    case SettingsUpdateType::Music: return Settings::MusicVolumeKey;
    case SettingsUpdateType::Sound: return Settings::SoundVolumeKey;
    default: throw std::invalid_argument("only music and sound have a volume");
    }
}
}  // namespace

void Settings::Start() {
    Bindings();  // the game's actions, then the player's stored keys
    KeyBindingPrefs::Load(Bindings());
    LoadSettings();
    DisplayVersion();
    // LoadSettings has announced the switches by now, so the event for music on or off is
    // triggered before the one for its volume.
    for (UpdateType type : {UpdateType::Music, UpdateType::Sound})
        EventManager::TriggerEvent(SettingsVolumeUpdate(type, Volume(type)));
    if (SettingsWindow* window = Window()) window->ShowSettings();
}

// Null when there is no listener instance, so callers test the result before touching a label or
// an option.
SettingsWindow* Settings::Window() const {
    const UIEventListener* windows = UIEventListener::TryInstance();
    return windows ? windows->WindowAs<SettingsWindow>(WindowId::SettingsWindow) : nullptr;
}

void Settings::LoadSettings() {
    // Destroys the earlier switches: a pointer taken from Switch must not be kept across this
    // call.
    buttons.clear();
    SettingsWindow* window = Window();
    // Without a window each switch gets a null option and still loads and announces its stored
    // value.
    const auto option = [window](Ref<Option> SettingsWindow::*field) { return window ? (window->*field).Get() : nullptr; };
    buttons.push_back(std::make_unique<SettingsButton>(MusicKey, option(&SettingsWindow::musicGO), UpdateType::Music, true));
    buttons.push_back(std::make_unique<SettingsButton>(SoundKey, option(&SettingsWindow::soundGO), UpdateType::Sound, true));
    buttons.push_back(std::make_unique<SettingsButton>(NotificationKey, option(&SettingsWindow::notificationGO),
                                                       UpdateType::Notification, false));
    buttons.push_back(std::make_unique<SettingsButton>(VibrationKey, option(&SettingsWindow::vibrationGO), UpdateType::Vibration, false));
}

std::string Settings::VersionText() {
    return std::string(SDL_GetPlatform()) + ":" + ApplicationVersion + ":" + (Config::IsRelease() ? "R" : "D");
}

void Settings::DisplayVersion() {
    if (SettingsWindow* window = Window())
        if (Text* label = window->versionLabel.Get()) label->SetText(VersionText());
}

SettingsButton* Settings::Switch(UpdateType type) const {
    const auto found = std::find_if(buttons.begin(), buttons.end(), [type](const auto& b) { return b->Type() == type; });
    return found == buttons.end() ? nullptr : found->get();
}

// Clamped on reading too, since the stored number need not come from SetVolume: a stored 1.7 gives
// 1.
float Settings::Volume(UpdateType type) { return std::clamp(Prefs::GetFloat(VolumeKey(type), DefaultVolume), 0.f, 1.f); }

void Settings::SetVolume(UpdateType type, float volume) {
    const float clamped = std::clamp(volume, 0.f, 1.f);
    Prefs::SetFloat(VolumeKey(type), clamped);
    EventManager::TriggerEvent(SettingsVolumeUpdate(type, clamped));
}

// The actions are defined again on each access, because the current input may be a new one that
// lacks them. Both DefineActions must therefore bear repetition without disturbing keys already
// bound.
KeyBindings& Settings::Bindings() {
    KeyBindings& bindings = InputState::Current().Bindings();
    PlayerController::DefineActions(bindings);
    HudShortcut::DefineActions(bindings);
    return bindings;
}

KeyBindings::BindResult Settings::BindKey(const std::string& action, KeyCode key) {
    KeyBindings& bindings = Bindings();
    KeyBindings::BindResult result = bindings.Bind(action, key);
    // A refused key leaves the preferences as they were; an accepted one writes this action alone.
    if (result.bound) KeyBindingPrefs::Save(bindings, action);
    return result;
}

KeyBindings::BindResult Settings::BindPadButton(const std::string& padAction, PadButton button) {
    KeyBindings& bindings = Bindings();
    KeyBindings::BindResult result = bindings.BindPad(padAction, button);
    if (result.bound) KeyBindingPrefs::SavePad(bindings, padAction);
    return result;
}

void Settings::ResetKeys() {
    KeyBindings& bindings = Bindings();
    bindings.ResetToDefaults();
    // Entries are deleted rather than overwritten with the defaults, so a later Load finds no
    // stored key for these actions.
    for (const KeyBindings::Action& action : bindings.Actions()) Prefs::DeleteKey(KeyBindingPrefs::KeyOf(action.name));
    for (const KeyBindings::PadAction& action : bindings.PadActions()) Prefs::DeleteKey(KeyBindingPrefs::PadKeyOf(action.name));
}
