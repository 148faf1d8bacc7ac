/*
 * Keeps the holder that woke last in a static reference, from which Root finds the node for
 * levels.
 */
#include "game/levels/LevelHolder.h"

#include "engine/core/Transform.h"
#include "game/world/GoFabric.h"

void LevelHolder::Awake() {
    Instance = this;
    if (GoFabric* fabric = GoFabric::TryInstance()) fabric->SetLevelRoot(&transform());
}

void LevelHolder::OnDestroy() {
    // A newer holder may have taken over already, and its entry must stay.
    if (Instance.Get() == this) Instance = nullptr;
}

Transform* LevelHolder::Root() {
    LevelHolder* holder = Instance.Get();
    return holder ? &holder->transform() : nullptr;
}
