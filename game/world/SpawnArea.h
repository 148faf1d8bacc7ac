#pragma once
// A rectangle of a level that keeps a list of actor kinds alive: it fills itself when it starts
// and refills one actor at a time, at its own interval, whenever one of its actors has died. It
// owns the search grid over its rectangle (on which its monsters find their paths) and the
// random points they wander to. Actors it creates are children of its object, which makes it
// their spawn area.
//
// The rectangle is in whole cells of its tile map, the first Tilemap among its parents (the
// level's walkable floor); tiles and world units coincide.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/SpawnCell.h"
#include "game/world/SpawnPerson.h"
#include "game/world/SpawnerPathfinding.h"

class GameObject;
class PersonData;
class Tilemap;

class SpawnArea : public Component {
public:
    // A random point of the rectangle (walkable or not), both edges included; kept as the last one.
    Vector2 GetGlobalRandomPoint();
    // The cells available for spawning, in cell order. The list is reused by the next call.
    std::vector<SpawnCell*>& GetFreeCells();
    // Spawns one actor of the entry on a random available cell; nothing when none is.
    virtual void SpawnOne(SpawnPerson& spawner);
    // A dig spot's cell changes hands: flips the cell's availability; any other kind leaves it.
    void ChangeWalkableIfDig(const PersonData* data, SpawnCell& cell);
    // Builds the rectangle in whole cells, its search grid and its walkable cells (all available).
    void CreateBoundsTiles();
    // The rectangle in whole cells of an area at `position` of `size`: both truncated toward zero,
    // the size halved by integer division.
    static BoundsInt BoundsOf(Vector2 position, Vector2 size);
    // Its search grid (built on first use when the area has not started yet).
    SpawnerPathfinding& Pathfinding();

    const std::vector<SpawnPerson>& Spawners() const { return spawners; }
    std::vector<SpawnPerson>& Spawners() { return spawners; }
    const std::vector<SpawnCell>& SpawnerCells() const { return spawnerCells; }
    BoundsInt SpawnerBounds() const { return spawnerBounds; }
    // The first tile map among its parents, found when it woke; nullptr when there is none.
    Tilemap* GetTilemap() const;
    Vector2 LastRandomPoint() const { return _tmp; }

    void Awake() override;
    void Start() override;
    void Update() override;
    // "spawnTime" (seconds), "spawners" [{"id": actor definition, "count": N}], "usePathGrid",
    // "size" [w, h]. Definitions are looked up in the loaded catalogue.
    const FieldTable& Fields() const override;

    float spawnTime = 0;
    std::vector<SpawnPerson> spawners;
    bool usePathGrid = true;
    Vector2 size{};

protected:
    // Subscribes the entries' clocks and makes the first fill.
    void StartSpawners();
    // A random available cell, or nullptr when none is.
    SpawnCell* RandomFreeCell();
    // An actor of the definition under this area: with a unit model, or for a healer without.
    GameObject* CreateSpawned(const PersonData* data);

private:
    void EnsureCells();

    Vector2 _tmp{};
    BoundsInt spawnerBounds{};
    std::vector<SpawnCell> spawnerCells;
    Ref<Tilemap> _tilemap;
    std::unique_ptr<SpawnerPathfinding> pathfinding;
    std::vector<SpawnCell*> freeCells;
    bool _started = false;
};
