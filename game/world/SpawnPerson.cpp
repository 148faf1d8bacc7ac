/*
 * Counts an entry's missing actors and runs its refill clock; until Init there is no clock.
 */
#include "game/world/SpawnPerson.h"

#include "engine/core/Time.h"

void SpawnPerson::Init(float spawnTime) {
    spawnTimer = std::make_unique<Timer>(spawnTime, nullptr, false, true);
    needSpawnCount = count;
}

void SpawnPerson::Update() {
    if (needSpawnCount > 0 && spawnTimer) spawnTimer->Update(Time::DeltaTime());
}
