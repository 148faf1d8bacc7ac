/*
 * Awake keeps the scene's Database in one static Ref, and the accessors go through GetDatabase to
 * GameData, so the first one called may load the file and throw its errors.
 */
#include "game/items/DatabaseTool.h"

#include <stdexcept>

#include "engine/core/Scene.h"

void DatabaseTool::Awake() {
    Scene* scene = Scene::ActiveOrNull();
    // Having no active scene counts as having no Database; both end in the throw below.
    _database = scene ? scene->FindObjectOfType<Database>() : nullptr;
    if (!_database) throw std::runtime_error("DatabaseTool: the scene has no Database");
}

Database& DatabaseTool::GetDatabase() {
    Database* database = _database.Get();
    if (!database) throw std::logic_error("DatabaseTool: no Database (the service has not woken, or the Database is gone)");
    return *database;
}

const Prefabs& DatabaseTool::Prefab() { return GetDatabase().GameData().prefabs; }
const AudioData& DatabaseTool::AudioData() { return GetDatabase().GameData().audioData; }
const PoolAssets& DatabaseTool::PoolAssets() { return GetDatabase().GameData().poolAssets; }
const MapData& DatabaseTool::MapData() { return GetDatabase().GameData().mapData; }
const DotsData& DatabaseTool::DotsData() { return GetDatabase().GameData().dotsData; }
const SkinData& DatabaseTool::SkinData() { return GetDatabase().GameData().skinData; }
