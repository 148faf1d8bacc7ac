/*
 * Keeps one hero in the world through the first entry of the spawn list. SpawnOne refuses while
 * the previous hero's object exists, refreshes the definition from the equipped skin, places the
 * hero on a free cell and counts the entry down; the hero's death counts it up again.
 */
#include "game/world/HeroSpawner.h"

#include <stdexcept>

#include "game/entities/Person.h"
#include "game/entities/PersonConst.h"
#include "game/frame/Timer.h"
#include "game/skins/SkinController.h"
#include "game/world/GoFabric.h"
#include "game/world/ISpawnObject.h"

void HeroSpawner::Awake() {
    SpawnArea::Awake();
    if (spawners.empty()) throw std::invalid_argument("a hero spawner needs the hero in its list");
    // Points into the list itself, so `spawners` must not grow or be reassigned after this.
    _spawnPerson = &spawners.front();
}

void HeroSpawner::UpdateSkin() {
    if (!_spawnPerson) return;
    // The equipped skin at its level; the default hero when there is no skin service or no skin.
    SkinController* skins = SkinController::TryInstance();
    const HeroSkin* skin = skins ? skins->GetEquipped() : nullptr;
    const PersonData* data = skin ? skin->GetScaledPersonData() : nullptr;
    if (!data) data = PersonConst::HeroData;
    if (data) _spawnPerson->id = data;
}

void HeroSpawner::SpawnNow() {
    if (!_spawnPerson || _spawnPerson->needSpawnCount <= 0) return;
    SpawnOne(*_spawnPerson);
    // The clock restarts whether or not SpawnOne found a free cell.
    if (_spawnPerson->spawnTimer) _spawnPerson->spawnTimer->Reset();
}

bool HeroSpawner::WaitingForHero() const { return _spawnPerson && _spawnPerson->needSpawnCount > 0 && _spawnPerson->spawnTimer; }

float HeroSpawner::SecondsUntilHero() const { return WaitingForHero() ? _spawnPerson->spawnTimer->TimerValue() : 0.f; }

// The passed entry is ignored: the hero's own entry is used whichever one the clock hands over.
void HeroSpawner::SpawnOne(SpawnPerson&) {
    if (!_spawnPerson || _hero) return;
    SpawnCell* cell = RandomFreeCell();
    if (!cell) return;
    UpdateSkin();
    VexCore::Person* hero = GoFabric::Instance()->createPerson<VexCore::Person>(_spawnPerson->id, &transform());
    _hero = &hero->gameObject();
    ISpawnObject::Place(hero->gameObject(), cell->Position(), [entry = _spawnPerson] { entry->Inc(); });
    _spawnPerson->Dec();
}
