#pragma once
// The free copies of one pooled template, last in first out. Copies are built inactive under
// the pool's node, named exactly like the template's root, and never destroyed by the pool.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "game/world/PoolAsset.h"

class GameObject;
class TemplateLibrary;
class Transform;

class PoolStack {
public:
    // Makes the template's start count of copies at once. `library` resolves templates that the
    // pooled template includes.
    PoolStack(PoolAsset::Pooled poolData, Transform& parentTransform, const TemplateLibrary& library);

    // Makes `count` copies and pushes each.
    void FillPool();
    // One new inactive copy under the pool's node.
    GameObject* CreatePoolObject(const PoolAsset::Pooled& data);
    // Puts a copy on the stack unless it is on it already.
    void Push(GameObject& gameObject);
    // The copy pushed last; a new one is made when the stack is empty.
    GameObject& Pop();

    const PoolAsset::Pooled& PoolData() const { return _poolData; }
    // The free copies, oldest first.
    const std::vector<Ref<GameObject>>& Objects() const { return _gameObjects; }

private:
    PoolAsset::Pooled _poolData;
    std::vector<Ref<GameObject>> _gameObjects;
    Ref<Transform> _parentTransform;
    const TemplateLibrary* _library;
};
