#include "game/world/PoolStack.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

PoolStack::PoolStack(PoolAsset::Pooled poolData, Transform& parentTransform, const TemplateLibrary& library)
    : _poolData(std::move(poolData)), _parentTransform(&parentTransform), _library(&library) {
    _gameObjects.reserve(static_cast<std::size_t>(_poolData.count) + 1);
    FillPool();
}

void PoolStack::FillPool() {
    for (int i = 0; i < _poolData.count; ++i) Push(*CreatePoolObject(_poolData));
}

GameObject* PoolStack::CreatePoolObject(const PoolAsset::Pooled& data) {
    // Built inactive (the tree's root says so): a copy wakes when it is first handed out.
    GameObject* copy = TemplateLibrary::Build(data.tree, _parentTransform.Get(), _library, data.templateName);
    copy->SetActive(false);
    copy->SetName(data.name);
    return copy;
}

void PoolStack::Push(GameObject& gameObject) {
    if (std::find(_gameObjects.begin(), _gameObjects.end(), &gameObject) != _gameObjects.end()) return;
    _gameObjects.emplace_back(&gameObject);
}

GameObject& PoolStack::Pop() {
    // A copy destroyed by someone else (with the level it was lent to) is skipped, not handed out.
    while (!_gameObjects.empty()) {
        GameObject* top = _gameObjects.back().Get();
        _gameObjects.pop_back();
        if (top && !top->IsDestroyed()) return *top;
    }
    return *CreatePoolObject(_poolData);
}
