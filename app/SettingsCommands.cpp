/*
 * Lets console lines read and change the player's preferences, key bindings and volumes, play a
 * sound and open the pause menu. Handlers check their argument count first, and those that need a
 * running game object throw ConsoleError when it is missing. A change is made before the reply is
 * built, so switches, volumes and keys are reported as read back from the game. The state lives in
 * Settings and the sound and music managers; nothing is kept here between commands.
 */
#include "app/SettingsCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/Console.h"
#include "engine/input/KeyBindings.h"
#include "game/frame/Sound.h"
#include "game/settings/Settings.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibrator.h"
#include "game/ui/pause/PauseWindow.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
Settings& TheSettings() {
    Settings* settings = Settings::TryInstance();
    if (!settings) throw ConsoleError("the game is not running here (Settings is missing)");
    return *settings;
}

struct SwitchName {
    const char* name;
    SettingsUpdateType type;
};
// One table serves both parsing and reporting: its order is the order of the report and its names
// are the JSON keys, so a switch added here shows up in both. The list in SwitchOf's error text is
// written by hand.
constexpr SwitchName Switches[] = {{"music", SettingsUpdateType::Music},
                                   {"sound", SettingsUpdateType::Sound},
                                   {"notifications", SettingsUpdateType::Notification},
                                   {"vibration", SettingsUpdateType::Vibration}};

SettingsUpdateType SwitchOf(const std::string& name) {
    for (const SwitchName& s : Switches)
        if (name == s.name) return s.type;
    throw ConsoleError("unknown switch \"" + name + "\" (music, sound, notifications, vibration)");
}

// Narrower than SwitchOf: notifications and vibration can be on or off but have no volume, so they
// are refused here.
SettingsUpdateType VolumeOf(const std::string& name) {
    if (name == "music") return SettingsUpdateType::Music;
    if (name == "sound") return SettingsUpdateType::Sound;
    throw ConsoleError("unknown volume \"" + name + "\" (music, sound)");
}

ConsoleReply SettingsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 2, "settings [SWITCH on|off]");
    Settings& settings = TheSettings();
    if (args.size() == 1) throw ConsoleError("usage: settings [SWITCH on|off]");
    if (args.size() == 2) {
        if (args[1] != "on" && args[1] != "off") throw ConsoleError("a switch is on or off, not \"" + args[1] + "\"");
        // The name is resolved first, so a wrong one is reported as unknown, and a null button
        // then means the switches are not there yet. Update flips rather than sets, which is why
        // it runs only when the value differs: "on" for a switch already on leaves it alone.
        SettingsButton* button = settings.Switch(SwitchOf(args[0]));
        if (!button) throw ConsoleError("the settings have not started yet");
        // As the player does: a click flips it.
        if (button->Value() != (args[1] == "on")) button->Update();
    }
    ConsoleReply r;
    std::vector<std::string> parts;
    for (const SwitchName& s : Switches) {
        const SettingsButton* button = settings.Switch(s.type);
        // A switch with no button is shown as OFF here, while changing one is an error above.
        const bool on = button && button->Value();
        r.data[s.name] = on;
        parts.push_back(fmt::format("{} {}", s.name, on ? "ON" : "OFF"));
    }
    const float music = Settings::Volume(SettingsUpdateType::Music), sound = Settings::Volume(SettingsUpdateType::Sound);
    r.data["musicVolume"] = music;
    r.data["soundVolume"] = sound;
    parts.push_back(fmt::format("music volume {:.2f}, sound volume {:.2f}", music, sound));
    if (const MusicManager* musicPlayer = MusicManager::TryInstance()) {
        r.data["musicZone"] = musicPlayer->Zone();
        parts.push_back(fmt::format("music of zone {}", musicPlayer->Zone()));
    }
    r.text = fmt::format("{}", fmt::join(parts, ", "));
    return r;
}

ConsoleReply VolumeCommand(const Console::Args& args) {
    Console::ExpectCount(args, 2, 2, "volume music|sound VALUE");
    // Called for its exception alone: the static Settings calls below need no reference, and this
    // stops the command when there is no instance.
    TheSettings();
    const SettingsUpdateType type = VolumeOf(args[0]);
    Settings::SetVolume(type, Console::ParseFloat(args[1], "volume", 0, 1));
    ConsoleReply r;
    r.data[args[0]] = Settings::Volume(type);
    r.text = fmt::format("{} volume {:.2f}", args[0], Settings::Volume(type));
    return r;
}

ConsoleReply BindCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 2, "bind [ACTION [KEY] | reset]");
    TheSettings();
    // Tested before the action lookup, so the word reset is not taken for an action when it stands
    // alone.
    if (args.size() == 1 && args[0] == "reset") {
        Settings::ResetKeys();
    } else if (args.size() == 1) {
        // As the action's button in the settings does: the next key pressed is bound.
        if (!Settings::Bindings().Find(args[0]) && !Settings::Bindings().FindPad(args[0]))
            throw ConsoleError("no action \"" + args[0] + "\"");
        const UIEventListener* windows = UIEventListener::TryInstance();
        SettingsWindow* settings = windows ? windows->WindowAs<SettingsWindow>(WindowId::SettingsWindow) : nullptr;
        // The lookup can yield a window that is not open, so the open state is asked for
        // separately before a binding begins.
        if (!settings || !UIEventListener::HasOpenedWindow(WindowId::SettingsWindow))
            throw ConsoleError("open the settings first (open SettingsWindow)");
        settings->BeginBinding(args[0]);
        // Returns early with the waiting action instead of the key list, since no key has been
        // bound at this point.
        ConsoleReply r;
        r.data["waiting"] = args[0];
        r.text = "the next key pressed is " + args[0] + "'s";
        return r;
    }
    // Pad actions are tried first and take pad button names; any other name falls to the keyboard
    // branch. That branch does not look the action up itself, so the outcome rests on BindKey's
    // result and its message.
    if (args.size() == 2 && Settings::Bindings().FindPad(args[0])) {
        const std::optional<PadButton> button = PadButtonFromName(args[1]);
        if (!button) throw ConsoleError("unknown pad button \"" + args[1] + "\"");
        const KeyBindings::BindResult result = Settings::BindPadButton(args[0], *button);
        if (!result.bound) throw ConsoleError(result.message);
    } else if (args.size() == 2) {
        const std::optional<KeyCode> key = KeyCodeFromName(args[1]);
        if (!key) throw ConsoleError("unknown key \"" + args[1] + "\"");
        const KeyBindings::BindResult result = Settings::BindKey(args[0], *key);
        if (!result.bound) throw ConsoleError(result.message);
    }
    // Reached by a plain bind, by reset and by a successful binding alike, so these answer with
    // the full list as it now stands.
    ConsoleReply r;
    std::vector<std::string> parts;
    for (const KeyBindings::Action& action : Settings::Bindings().Actions()) {
        r.data[action.name] = std::string(KeyName(action.key));
        parts.push_back(fmt::format("{} {}", action.name, KeyName(action.key)));
    }
    for (const KeyBindings::PadAction& action : Settings::Bindings().PadActions()) {
        r.data[action.name] = std::string(PadButtonName(action.button));
        parts.push_back(fmt::format("{} {}", action.name, PadButtonName(action.button)));
    }
    r.text = fmt::format("{}", fmt::join(parts, ", "));
    return r;
}

ConsoleReply PauseCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "pause");
    const bool opened = PauseWindow::OpenWhenNoWindow();
    ConsoleReply r;
    r.data["opened"] = opened;
    r.text = opened ? "pause menu open" : "pause menu not opened: a window is open or the menu is missing";
    return r;
}

ConsoleReply SoundCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "sound NAME");
    const std::optional<Sound> sound = SoundFromName(args[0]);
    if (!sound) throw ConsoleError("unknown sound \"" + args[0] + "\"");
    // Play is static; looking the instance up first gives a missing player an error of its own,
    // and the reply needs it for the clip and the volume.
    const SoundManager* player = SoundManager::TryInstance();
    if (!player) throw ConsoleError("the game is not running here (SoundManager is missing)");
    SoundManager::Play(*sound);
    ConsoleReply r;
    // A sound may have no clip entry, in which case the clip name is left empty.
    r.data["clip"] = player->ClipOf(*sound) ? player->ClipOf(*sound)->clip : "";
    r.data["volume"] = player->EffectiveVolume();
    r.text = fmt::format("{} at volume {:.2f}", args[0], player->EffectiveVolume());
    return r;
}
}  // namespace

void RegisterSettingsCommands(Console& console) {
    console.Register("settings", "settings [SWITCH on|off]",
                     "Show the settings, or turn a switch (music, sound, notifications, vibration) on or off as a click does.",
                     SettingsCommand);
    console.Register("volume", "volume music|sound VALUE", "Set the music or effects volume (0..1), as the slider does.", VolumeCommand);
    console.Register("bind", "bind [ACTION [KEY] | reset]",
                     "List the player's keys, give an action a key (or the next key pressed, in the open settings), or put every key back.",
                     BindCommand);
    console.Register("pause", "pause", "Open the pause menu, as Escape does with no window open.", PauseCommand);
    console.Register("sound", "sound NAME", "Play a sound effect through the sound player.", SoundCommand);
}
