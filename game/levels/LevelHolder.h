#pragma once
// The one scene node that every level is built under. Loot, bullets and attack-distance markers
// are put under it too (the factory's level root), so that they go with the level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelHolder final : public Component {
public:
    // Becomes the holder, and the factory's level root.
    void Awake() override;
    void OnDestroy() override;

    // The holder's node; null while there is no holder.
    static Transform* Root();

    static inline Ref<LevelHolder> Instance{};
};
