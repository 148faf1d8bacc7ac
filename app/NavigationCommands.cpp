/*
 * Console commands for switching the minimap's overview, moving the keyboard focus inside the top
 * window and restarting through the load screen. Each finds the live object in the running game,
 * throws a ConsoleError when it is absent, acts only if an argument asks for it, and then reports
 * the state as it stands. Without arguments, minimap and focus therefore serve as queries.
 */
#include "app/NavigationCommands.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "app/Console.h"
#include "app/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraFollow.h"
#include "game/control/MainCamera.h"
#include "game/control/TargetPlayerTool.h"
#include "game/ui/loading/ReloadScene.h"
#include "game/ui/minimap/Minimap.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/ui/windows/WindowKeys.h"

namespace {
Minimap& TheMinimap() {
    Minimap* minimap = Minimap::TryInstance();
    if (!minimap) throw ConsoleError("the game is not running here (Minimap is missing)");
    return *minimap;
}

ConsoleReply MinimapCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 1, "minimap [on|off]");
    Minimap& minimap = TheMinimap();
    if (!args.empty()) {
        if (args[0] != "on" && args[0] != "off") throw ConsoleError("usage: minimap [on|off]");
        // The button is pressed only when the wished state differs from the present one, so
        // repeating "minimap on" changes nothing.
        if ((args[0] == "on") != minimap.IsMinimap()) minimap.ButtonAction();
    }
    const TargetPlayerTool* target = TargetPlayerTool::TryInstance();
    // Any link of this chain may be null; the reply then says "no camera" and its data has no
    // "cameraSize" key, while the minimap's own state is still reported.
    const MainCamera* holder = target ? target->Camera() : nullptr;
    const CameraFollow* camera = holder ? holder->VirtualCamera() : nullptr;
    ConsoleReply r;
    r.data = {{"minimap", minimap.IsMinimap()}, {"needSize", minimap.NeedSize()}};
    std::string lens = "no camera";
    if (camera) {
        r.data["cameraSize"] = camera->OrthographicSize();
        lens = fmt::format("camera size {:.2f}", camera->OrthographicSize());
    }
    r.text = fmt::format("minimap {} ({}, heading for {})", minimap.IsMinimap() ? "on" : "off", lens, minimap.NeedSize());
    return r;
}

// Found by searching the active scene; with no scene or no WindowKeys in it, the command ends with
// an error.
WindowKeys& Keys() {
    Scene* scene = Scene::ActiveOrNull();
    WindowKeys* keys = scene ? scene->FindObjectOfType<WindowKeys>() : nullptr;
    if (!keys) throw ConsoleError("the game is not running here (the window layer is missing)");
    return *keys;
}

ConsoleReply FocusCommand(const Console::Args& args) {
    const std::string usage = "focus [up|down|left|right|accept]";
    Console::ExpectCount(args, 0, 1, usage);
    WindowKeys& keys = Keys();
    const UIEventListener* windows = UIEventListener::TryInstance();
    Window* top = windows ? windows->TopWindow() : nullptr;
    // A top window that exists but is switched off counts as no open window.
    if (!top || !top->gameObject().ActiveSelf()) throw ConsoleError("no window is open");
    FocusNavigator& focus = keys.Focus();
    // The keys' own frame has not run since the window opened: point the focus at it now.
    focus.SetRoot(&top->transform());
    if (!args.empty()) {
        static constexpr std::array<std::pair<const char*, FocusDirection>, 4> Directions{{{"up", FocusDirection::Up},
                                                                                           {"down", FocusDirection::Down},
                                                                                           {"left", FocusDirection::Left},
                                                                                           {"right", FocusDirection::Right}}};
        bool known = false;
        // A word that is neither in the table nor "accept" leaves known false and ends in the
        // usage error below, without moving the focus.
        for (const auto& [name, direction] : Directions)
            if (args[0] == name) {
                focus.Move(direction);
                known = true;
            }
        if (args[0] == "accept") {
            known = true;
            // Accept does the click and also tells whether there was anything to click, so a false
            // result becomes an error instead of a reply that looks like success.
            if (!focus.Accept()) throw ConsoleError("nothing focused to click");
        }
        if (!known) throw ConsoleError("usage: " + usage);
    }
    ConsoleReply r;
    // Asked after the move or click, so the reply shows where the focus ended up. The window was
    // taken before it, so the reply names the one the command acted in, even if the click brought
    // up another.
    const Component* focused = focus.Focused();
    const std::string window = PathOf(top->gameObject());
    const std::string path = focused ? PathOf(focused->gameObject()) : "";
    // No focus is given as a JSON null, not as an empty string, so that scripts can tell it from a
    // path.
    r.data = {{"window", window}, {"focused", focused ? nlohmann::json(path) : nlohmann::json()}};
    r.text = focused ? fmt::format("focus {}", path) : fmt::format("focus none (in {})", window);
    return r;
}
}  // namespace

void RegisterNavigationCommands(Console& console) {
    console.Register("minimap", "minimap [on|off]", "Show or switch the overview camera of the minimap.", MinimapCommand);
    console.Register("focus", "focus [up|down|left|right|accept]",
                     "Show the keyboard focus of the top window, or move it a step, or click what it is on.", FocusCommand);
    console.Register("reload", "reload", "Restart the game through the load screen (at the end of the next frame).",
                     [](const Console::Args& args) {
                         // Counted before the reload is requested, so that a mistyped command with
                         // extra words does not restart the game.
                         Console::ExpectCount(args, 0, 0, "reload");
                         ReloadScene::StaticReload();
                         ConsoleReply r;
                         r.text = "reloading: the load screen builds the game";
                         r.data = {{"reloading", true}};
                         return r;
                     });
}
