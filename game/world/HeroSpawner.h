#pragma once
// The spawn area of the hero: it brings the hero in (in the equipped skin's definition) and,
// after the hero died and its body is gone, brings a new one back at itself after its spawn
// time. Its first list entry is the hero's.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/SpawnArea.h"

class HeroSpawner : public SpawnArea {
public:
    // The list must not be empty: the first entry is the hero's (std::invalid_argument otherwise).
    void Awake() override;
    // The hero on a random available cell; nothing while no cell is available or the previous
    // hero's body is still in the world (the clock tries again).
    void SpawnOne(SpawnPerson& spawner) override;
    // Brings the missing hero in at once rather than when the clock runs out (a revive), and
    // starts the clock afresh; nothing while no hero is missing.
    void SpawnNow();
    // The hero's entry takes the equipped skin's definition at its level; the default hero
    // without a skin service.
    void UpdateSkin();

    const SpawnPerson* HeroEntry() const { return _spawnPerson; }
    // Whether the hero is missing and its clock runs to bring a new one.
    bool WaitingForHero() const;
    // Seconds until the clock brings the hero back (it tries again a period later should no cell
    // be free then); 0 while no hero is missing.
    float SecondsUntilHero() const;

private:
    SpawnPerson* _spawnPerson = nullptr;
    Ref<GameObject> _hero;
};
