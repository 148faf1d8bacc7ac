#pragma once
// The one spawn area under which summoned pets are placed, so that it is their spawn area and
// its rectangle is where they wander.

#include "engine/core/Transform.h"
#include "game/world/SpawnArea.h"

class PetSpawner : public SpawnArea {
public:
    void Awake() override;
    void OnDestroy() override;

    // The scene's pet spawner, or nullptr.
    static PetSpawner* Instance() { return ins; }
    // Its object's transform, or nullptr when the scene has none.
    static ::Transform* Transform() { return ins ? &ins->transform() : nullptr; }

private:
    static inline PetSpawner* ins = nullptr;
};
