/*
 * Lets the console look at the scene and act on it as a player would. The tree and click commands
 * use the active scene, with objects named by paths; the screenshot, key and touch commands go
 * through the engine of the session given at registration. Key and touch only change the input
 * state and leave the game to read it, while a click is sent through the event system at once. Bad
 * input and failures the commands foresee leave as ConsoleError.
 */
#include "app/SceneCommands.h"

#include <fmt/format.h>

#include "app/Console.h"
#include "app/GameSession.h"
#include "app/ObjectPath.h"
#include "app/OutputFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputState.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
std::string ComponentList(const GameObject& object) {
    std::string list;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (!list.empty()) list += ", ";
        list += SimpleTypeName(typeid(*c));
        if (!c->Enabled()) list += " (disabled)";
    }
    return list;
}

// Adds one object and its subtree, parents before children, to both outputs. All calls share
// `text`, but each fills its own `json`, which the caller then moves into its list.
void DescribeTree(const GameObject& object, int depth, std::string& text, nlohmann::json& json) {
    // The break goes before a line, not after it, so the text neither starts nor ends with one,
    // even when several roots are written in turn.
    if (!text.empty()) text += '\n';
    // The empty string padded to depth * 2 makes the indent: at depth 2 a Button that is switched
    // on starts with four spaces, then "Button [on]" and its components.
    text += fmt::format("{:{}}{} [{}] {}", "", depth * 2, object.Name(), object.ActiveSelf() ? "on" : "off", ComponentList(object));
    json["name"] = object.Name();
    json["active"] = object.ActiveSelf();
    json["activeInHierarchy"] = object.ActiveInHierarchy();
    json["components"] = nlohmann::json::array();
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) json["components"].push_back({{"type", SimpleTypeName(typeid(*c))}, {"enabled", c->Enabled()}});
    json["children"] = nlohmann::json::array();
    for (const Transform* child : object.transform().Children()) {
        // Skipping a destroyed child leaves out everything below it too.
        if (child->gameObject().IsDestroyed()) continue;
        nlohmann::json childJson;
        DescribeTree(child->gameObject(), depth + 1, text, childJson);
        json["children"].push_back(std::move(childJson));
    }
}

ConsoleReply TreeCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 1, "tree [PATH]");
    Scene& scene = Scene::Active();
    ConsoleReply r;
    r.data["objects"] = nlohmann::json::array();
    if (args.empty()) {
        for (GameObject* root : scene.RootObjects()) {
            nlohmann::json json;
            DescribeTree(*root, 0, r.text, json);
            r.data["objects"].push_back(std::move(json));
        }
        // With no roots the text is still empty here, while "objects" stays an empty array.
        if (r.text.empty()) r.text = "the scene is empty";
        return r;
    }
    GameObject* object = FindObjectByPath(scene, args[0]);
    if (!object) throw ConsoleError(fmt::format("no object at \"{}\"", args[0]));
    nlohmann::json json;
    DescribeTree(*object, 0, r.text, json);
    r.data["objects"].push_back(std::move(json));
    return r;
}
// In a window the picture is the window's own frame; headless it is drawn off screen.
ConsoleReply ScreenshotCommand(GameSession& session, const Console::Args& args) {
    const std::string usage = "screenshot FILE [--force]";
    Console::ExpectCount(args, 1, 2, usage);
    // After this line a second argument can only be --force, which is why the count alone serves
    // as the force flag below.
    if (args.size() == 2 && args[1] != "--force") throw ConsoleError("usage: " + usage);
    Graphics& graphics = session.GetEngine().GetGraphics();
    std::filesystem::path file;
    try {
        // Resolve refuses a bad name before anything is drawn. Its message is already worded for
        // the player, so it only gets the command's name in front.
        file = OutputFile::Resolve(args[0], session.GetEngine().DataPath(), OutputFile::ScreenshotFolder, args.size() == 2);
    } catch (const std::invalid_argument& e) {
        throw ConsoleError(fmt::format("screenshot: {}", e.what()));
    }
    try {
        graphics.DrawScreenshotNow(file);
    } catch (const std::exception& e) {
        throw ConsoleError(fmt::format("screenshot {} failed: {}", file.string(), e.what()));
    }
    const Vector2Int size = graphics.ScreenSize();
    ConsoleReply r;
    r.text = fmt::format("screenshot {} ({}x{})", file.string(), size.x, size.y);
    r.data = {{"file", file.string()}, {"width", size.x}, {"height", size.y}};
    return r;
}

ConsoleReply KeyCommand(GameSession& session, const Console::Args& args) {
    Console::ExpectCount(args, 2, 2, "key down|up NAME");
    if (args[0] != "down" && args[0] != "up") throw ConsoleError("usage: key down|up NAME");
    try {
        // The key stays down until a matching "key up" is sent; nothing here releases it. An
        // unknown name comes back as invalid_argument and is passed on as a console error.
        session.GetEngine().GetInput().SetKey(args[1], args[0] == "down");
    } catch (const std::invalid_argument& e) {
        throw ConsoleError(e.what());
    }
    ConsoleReply r;
    r.text = fmt::format("key {} {}", args[1], args[0]);
    r.data = {{"key", args[1]}, {"down", args[0] == "down"}};
    return r;
}

// The finger is the mouse's left button, as a player at a desktop would press and drag.
ConsoleReply TouchCommand(GameSession& session, const Console::Args& args) {
    const std::string usage = "touch down|move|up X Y";
    Console::ExpectCount(args, 3, 3, usage);
    const std::string& phase = args[0];
    if (phase != "down" && phase != "move" && phase != "up") throw ConsoleError("usage: " + usage);
    // Both numbers are parsed before the input state is touched, so a bad Y does not leave the
    // pointer half moved.
    const Vector2 point{Console::ParseFloat(args[1], "X", -Console::MaxCoordinate, Console::MaxCoordinate), Console::ParseFloat(args[2], "Y", -Console::MaxCoordinate, Console::MaxCoordinate)};
    InputState& input = session.GetEngine().GetInput();
    // Whether a finger is down is read from the mouse button itself, with no flag of its own here.
    // The order down, any number of moves, up is thus enforced across separate commands, and a
    // refused phase changes nothing.
    if (phase == "down" && input.MouseButton(0)) throw ConsoleError("the finger is already down; touch up first");
    if (phase != "down" && !input.MouseButton(0)) throw ConsoleError("no finger is down; touch down first");
    // The position is set before the button, so a press starts at the given point and a release
    // ends there. For "up" this means the finger may also move as it lifts.
    input.SetMousePosition(point);
    if (phase == "down") input.SetMouseButton(0, true);
    if (phase == "up") input.SetMouseButton(0, false);
    ConsoleReply r;
    r.text = fmt::format("touch {} at {} {}", phase, point.x, point.y);
    r.data = {{"phase", phase}, {"x", Console::JsonNumber(point.x)}, {"y", Console::JsonNumber(point.y)}};
    return r;
}

// Climbs from the candidate to its root. A null candidate, meaning nothing was hit, gives false.
bool IsSelfOrChild(const GameObject* candidate, const GameObject& object) {
    for (const Transform* t = candidate ? &candidate->transform() : nullptr; t; t = t->Parent())
        if (&t->gameObject() == &object) return true;
    return false;
}

// Presses and releases the pointer at the centre of the named object, through the same
// hit-testing a player's click goes through: a covered or hidden object is not clicked.
ConsoleReply ClickCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "click PATH");
    GameObject* object = FindObjectByPath(Scene::Active(), args[0]);
    if (!object) throw ConsoleError(fmt::format("no object at \"{}\"", args[0]));
    // Paths also find inactive objects, so this has to be asked separately, and it counts a
    // switched-off parent as hidden too.
    if (!object->ActiveInHierarchy()) throw ConsoleError(fmt::format("{} is not shown", args[0]));
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) throw ConsoleError(fmt::format("{} is not part of the user interface", args[0]));
    EventSystem* events = EventSystem::Current();
    if (!events) throw ConsoleError("there is no user interface to click");
    const Vector2 centre = rect->ScreenRect().Center();
    GameObject* hit = events->RaycastTop(centre);
    // A hit on a child counts as a hit on the object: for Canvas/Panel/Button the ray may stop at
    // a Label inside the button. A hit on its parent or sibling does not count, and the message
    // then names what lies on top.
    if (!IsSelfOrChild(hit, *object))
        throw ConsoleError(hit ? fmt::format("{} is covered by {}", args[0], PathOf(*hit))
                               : fmt::format("{} does not catch the pointer", args[0]));
    // Press and release follow each other at one point within this command, with no frame between
    // them. The reply is then built from the path and the saved point, not from the object, which
    // the click may have changed.
    events->ProcessPointer(centre, true);
    events->ProcessPointer(centre, false);
    ConsoleReply r;
    r.text = fmt::format("clicked {} at {} {}", args[0], centre.x, centre.y);
    r.data = {{"path", args[0]}, {"x", Console::JsonNumber(centre.x)}, {"y", Console::JsonNumber(centre.y)}};
    return r;
}
}  // namespace

// The lambdas hold the session by reference, so it must outlive the console's use of these
// commands. The tree and click commands need no session and are registered as plain functions.
void RegisterSceneCommands(Console& console, GameSession& session) {
    console.Register("tree", "tree [PATH]", "Show the object tree (or the part below PATH) with active flags and components.",
                     TreeCommand);
    console.Register("screenshot", "screenshot FILE [--force]", "Write what the screen shows as a PNG file.",
                     [&session](const Console::Args& args) { return ScreenshotCommand(session, args); });
    console.Register("key", "key down|up NAME", "Press or release a key (a..z, 0..9, up, down, left, right, space, ...).",
                     [&session](const Console::Args& args) { return KeyCommand(session, args); });
    console.Register("touch", "touch down|move|up X Y", "Put the finger down, drag it or lift it at screen pixels (y up).",
                     [&session](const Console::Args& args) { return TouchCommand(session, args); });
    console.Register("click", "click PATH", "Click a user-interface object by its path of names.", ClickCommand);
}
