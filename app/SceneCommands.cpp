#include "app/SceneCommands.h"

#include <fmt/format.h>

#include "app/Console.h"
#include "app/GameSession.h"
#include "app/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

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

void DescribeTree(const GameObject& object, int depth, std::string& text, nlohmann::json& json) {
    if (!text.empty()) text += '\n';
    text += fmt::format("{:{}}{} [{}] {}", "", depth * 2, object.Name(), object.ActiveSelf() ? "on" : "off", ComponentList(object));
    json["name"] = object.Name();
    json["active"] = object.ActiveSelf();
    json["activeInHierarchy"] = object.ActiveInHierarchy();
    json["components"] = nlohmann::json::array();
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) json["components"].push_back({{"type", SimpleTypeName(typeid(*c))}, {"enabled", c->Enabled()}});
    json["children"] = nlohmann::json::array();
    for (const Transform* child : object.transform().Children()) {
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
}  // namespace

void RegisterSceneCommands(Console& console, GameSession& /*session*/) {
    console.Register("tree", "tree [PATH]", "Show the object tree (or the part below PATH) with active flags and components.",
                     TreeCommand);
}
