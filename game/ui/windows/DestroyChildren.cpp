/*
 * Switches each child off, detaches it and then hands it over for destruction.
 */
#include "game/ui/windows/DestroyChildren.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void DestroyChildren(Transform& parent) {
    // Detaching changes the parent's child list, so the loop walks a copy taken beforehand.
    const std::vector<Transform*> children(parent.Children().begin(), parent.Children().end());
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        object.SetActive(false);
        child->SetParent(nullptr, false);
        GameObject::Destroy(object);
    }
}
