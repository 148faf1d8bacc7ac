/*
 * Looks an object up by splitting its path into names and searching depth first from the root
 * objects, one name per level, and builds a path back by walking up the parents.
 */
#include "app/ObjectPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Empty parts are dropped, so "/Canvas//Panel/" finds the same object as "Canvas/Panel".
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// `next` is the index of the name still to match. A child with the right name but nothing matching
// below it does not end the search: with two Panels and only the second holding Button, the first
// gives nullptr and the loop goes on.
GameObject* Descend(Transform& from, const std::vector<std::string_view>& parts, std::size_t next) {
    if (next == parts.size()) return &from.gameObject();
    for (Transform* child : from.Children()) {
        if (child->gameObject().IsDestroyed() || child->gameObject().Name() != parts[next]) continue;
        if (GameObject* found = Descend(*child, parts, next + 1)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* FindObjectByPath(const Scene& scene, std::string_view path) {
    const std::vector<std::string_view> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (GameObject* root : scene.RootObjects()) {
        if (root->Name() != parts[0]) continue;
        if (GameObject* found = Descend(root->transform(), parts, 1)) return found;
    }
    return nullptr;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    return path;
}
