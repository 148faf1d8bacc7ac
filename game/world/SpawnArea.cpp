/*
 * Fills a rectangle of the map with actors and makes room for new ones as they go. Reading the
 * fields turns each spawner's name into a definition, so the catalogue must be loaded by then.
 * Start lays the grid and its cells, then starts the spawners' timers; SpawnOne runs from that
 * start and from the timers, taking a random free cell and lowering the spawner's need. The
 * callback it gives to ISpawnObject::Place raises the need again.
 */
#include "game/world/SpawnArea.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Tilemap.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ISpawnObject.h"

namespace {

const PersonData* FindDefinition(const std::string& name) {
    FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) throw FieldError("field \"spawners\": no catalogue is loaded to find \"" + name + "\"");
    // The first definition with exactly this name wins. The catalogue keeps ownership, so the
    // returned pointer is good only while the definition lives there.
    for (const auto& person : catalogue->persons)
        if (person->name == name) return person.get();
    throw FieldError("field \"spawners\": no actor definition \"" + name + "\"");
}

// [{"id": definition name, "count": N}, ...]
void ReadSpawners(const Field& field, const nlohmann::json& list, std::vector<SpawnPerson>& spawners, TemplateReader&) {
    if (!list.is_array()) throw field.Error("not a list");
    spawners.clear();
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) throw field.Error("an entry is not an object");
        SpawnPerson spawner;
        std::string id;
        // An entry must have an id, while a missing count leaves the one SpawnPerson starts with.
        Fields::Require(entry, "id", id);
        spawner.id = FindDefinition(id);
        Fields::Read(entry, "count", spawner.count);
        spawners.push_back(std::move(spawner));
    }
}

}  // namespace

const FieldTable& SpawnArea::Fields() const {
    static const FieldTable table{Field::Of<&SpawnArea::spawnTime>("spawnTime"),
                                  Field::Of<&SpawnArea::usePathGrid>("usePathGrid"), Field::Of<&SpawnArea::size>("size"),
                                  Field::With<&SpawnArea::spawners, ReadSpawners>("spawners", FieldKind::List)};
    return table;
}

// Has to run before the cells are made, because the grid is built from this tilemap. A subclass
// that overrides Awake must call this one.
void SpawnArea::Awake() { _tilemap = GetComponentInParent<Tilemap>(); }

Tilemap* SpawnArea::GetTilemap() const { return _tilemap.Get(); }

void SpawnArea::Start() {
    EnsureCells();
    StartSpawners();
}

void SpawnArea::StartSpawners() {
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        SpawnPerson& entry = spawners[i];
        entry.Init(spawnTime);
        // The entry is found by its index each time the timer finishes, so the callback holds no
        // reference into the list.
        entry.spawnTimer->OnFinish.Add([this, i] { SpawnOne(spawners[i]); });
        // Each spawn lowers the need, so this creates about half of the count; the clock adds the rest.
        for (int j = 0; j < entry.needSpawnCount; ++j) SpawnOne(entry);
    }
}

void SpawnArea::Update() {
    for (SpawnPerson& entry : spawners) entry.Update();
}

void SpawnArea::EnsureCells() {
    // The cells are made at the first need, which may come before Start through Pathfinding or
    // GetFreeCells, and are not made again here. Moving the area afterwards does not move its
    // cells.
    if (!_started) CreateBoundsTiles();
}

void SpawnArea::CreateBoundsTiles() {
    _started = true;
    const Vector3 position = transform().Position();
    spawnerBounds = BoundsOf({position.x, position.y}, size);
    const int sx = spawnerBounds.size.x;
    const int sy = spawnerBounds.size.y;
    freeCells.clear();
    spawnerCells.clear();
    // The grid must exist before the loop below, which makes the cells from its nodes.
    pathfinding = std::make_unique<SpawnerPathfinding>(spawnerBounds, _tilemap.Get());
    // A negative size would become a huge unsigned number here, so it counts as 0; the loops below
    // then make no cells either.
    spawnerCells.reserve(static_cast<std::size_t>(std::max(0, sx)) * static_cast<std::size_t>(std::max(0, sy)));
    const Vector3Int min = spawnerBounds.Min();
    for (int x = min.x; x < min.x + sx; ++x)
        for (int y = min.y; y < min.y + sy; ++y) {
            PathNode* node = pathfinding->GetPathNode({static_cast<float>(x), static_cast<float>(y)});
            // Points without a node or with an unwalkable one get no cell, so there may be fewer
            // cells than the rectangle has points.
            if (node && node->isWalkable) spawnerCells.emplace_back(*this, *node);
        }
    // Room for all the cells at once, so that GetFreeCells can refill the list without allocating.
    freeCells.reserve(spawnerCells.size());
}

BoundsInt SpawnArea::BoundsOf(Vector2 position, Vector2 size) {
    // The casts drop the fraction towards zero and the halves are whole-number divisions. Position
    // (5.7, -2.5) with size (7, 4) gives the corner (5 - 3, -2 - 2) = (2, -4), so x runs from 2 to
    // 8 and y from -4 to -1.
    const int px = static_cast<int>(position.x);
    const int py = static_cast<int>(position.y);
    const int sx = static_cast<int>(size.x);
    const int sy = static_cast<int>(size.y);
    return BoundsInt{{px - sx / 2, py - sy / 2, 0}, {sx, sy, 0}};
}

SpawnerPathfinding& SpawnArea::Pathfinding() {
    EnsureCells();
    return *pathfinding;
}

Vector2 SpawnArea::GetGlobalRandomPoint() {
    // Uses the exact position and size of this moment, not the whole-number bounds of the cells,
    // and does not ask whether the point is walkable.
    const Vector3 position = transform().Position();
    const float x = Random::Range(position.x - size.x / 2, position.x + size.x / 2);
    const float y = Random::Range(position.y - size.y / 2, position.y + size.y / 2);
    _tmp = {x, y};
    return _tmp;
}

std::vector<SpawnCell*>& SpawnArea::GetFreeCells() {
    EnsureCells();
    // The list is one shared member, refilled by each call, so a caller must not keep the
    // reference across another call or a spawn.
    freeCells.clear();
    for (SpawnCell& cell : spawnerCells)
        if (cell.used) freeCells.push_back(&cell);
    return freeCells;
}

SpawnCell* SpawnArea::RandomFreeCell() {
    std::vector<SpawnCell*>& cells = GetFreeCells();
    return cells.empty() ? nullptr : Ext::RandomItem(cells);
}

GameObject* SpawnArea::CreateSpawned(const PersonData* data) {
    GoFabric* fabric = GoFabric::Instance();
    // A healer is requested as a plain Component, not as a Person, and may come back as nullptr,
    // which SpawnOne checks for.
    if (data && Ext::ContainsOneOrMore(data->type, {PersonType::healer})) {
        Component* actor = fabric->CreateActor<Component>(data, &transform());
        return actor ? &actor->gameObject() : nullptr;
    }
    return &fabric->createPerson<VexCore::Person>(data, &transform())->gameObject();
}

void SpawnArea::SpawnOne(SpawnPerson& spawner) {
    SpawnCell* cell = RandomFreeCell();
    // With no free cell the need is not lowered, so this spawn is still owed.
    if (!cell) return;
    GameObject* actor = CreateSpawned(spawner.id);
    if (actor) {
        // The callback holds bare addresses of the spawner entry and the cell, both inside this
        // area's lists. The Ref tells whether the area still exists and must be checked before
        // either is used; the lists must not be rebuilt while such a callback can still run.
        ISpawnObject::Place(*actor, cell->Position(), [area = Ref<SpawnArea>(this), entry = &spawner, cell] {
            if (!area) return;
            entry->Inc();
            area->ChangeWalkableIfDig(entry->id, *cell);
            // The kill report to analytics goes here once the analytics service exists.
        });
    }
    // For a digger this flips the cell's state, and the callback above flips it back, so the two
    // calls must stay paired.
    ChangeWalkableIfDig(spawner.id, *cell);
    spawner.Dec();
}

void SpawnArea::ChangeWalkableIfDig(const PersonData* data, SpawnCell& cell) {
    // A toggle, not a set: calling it twice for the same digger restores the cell, and for other
    // types it does nothing.
    if (data && Ext::ContainsOneOrMore(data->type, {PersonType::dig})) cell.SetUsed(!cell.Used());
}
