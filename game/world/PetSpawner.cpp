/*
 * Remembers the spawn area that woke last, until that one is destroyed.
 */
#include "game/world/PetSpawner.h"

void PetSpawner::Awake() {
    SpawnArea::Awake();
    ins = this;
}

void PetSpawner::OnDestroy() {
    if (ins == this) ins = nullptr;
}
