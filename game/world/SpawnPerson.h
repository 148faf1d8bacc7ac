#pragma once
// One line of a spawn area's list: which actor kind, how many of it the area keeps alive, how
// many are missing right now, and the refill clock that runs only while something is missing.

#include <memory>

#include "game/frame/Timer.h"

class PersonData;

class SpawnPerson {
public:
    // A running, repeating clock of `spawnTime` seconds; everything is missing.
    void Init(float spawnTime);
    // Advances the clock by the frame's time while something is missing; otherwise it keeps
    // its remaining time.
    void Update();
    void Inc() { ++needSpawnCount; }
    void Dec() { --needSpawnCount; }

    const PersonData* id = nullptr;
    int count = 1;
    std::unique_ptr<Timer> spawnTimer;
    int needSpawnCount = 0;
};
