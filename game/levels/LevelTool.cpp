/*
 * Swaps the level that stands under the level holder. CreateLevelPrefab destroys the old one and
 * builds the new; LoadLocation adds what a change of level needs, closing windows before it and
 * resetting the hero's stored state after it; ReturnToHeroBase builds on that for the end of a
 * run. Building needs a holder, so Awake builds the hero base only when one is there.
 */
#include "game/levels/LevelTool.h"

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "game/frame/Game.h"
#include "game/frame/PrefsKeys.h"
#include "game/items/DatabaseTool.h"
#include "game/levels/Level.h"
#include "game/levels/LevelHolder.h"
#include "game/rewards/Speeder.h"
#include "game/rewards/VideoManagerTool.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/LevelMap.h"
#include "game/world/ModelTool.h"
#include "game/world/PersonCulling.h"

void LevelTool::Awake() {
    mapData = DatabaseTool::MapData();
    if (LevelHolder::Root()) LoadStartLocation();
}

void LevelTool::LoadStartLocation() { CreateLevelPrefab(HeroBase()); }

const LevelData& LevelTool::HeroBase() const {
    const LevelData* base = mapData.Find(LevelId::HeroBase);
    if (!base) throw std::logic_error("the level list has no HeroBase entry");
    return *base;
}

void LevelTool::SetHeroBaseMap(const std::filesystem::path& mapFile) { _heroBaseMap = mapFile; }

GameObject* LevelTool::CreateLevelPrefab(const LevelData& levelData) {
    Transform* root = LevelHolder::Root();
    if (!root) throw std::logic_error("there is no level holder to build the level under");
    // Now rather than at the end of the frame: the culling grid is emptied below, and an old actor
    // still in the world would file itself there again.
    const std::vector<Transform*> old = root->Children();
    // The loop walks its own list, because destroying children changes the root's.
    for (Transform* child : old) GameObject::DestroyImmediate(&child->gameObject());
    // Emptied before the new level is built: its actors file themselves as they are made.
    if (PersonCulling* culling = PersonCulling::TryInstance()) culling->Clear();
    // None until the build has succeeded, so neither a level without a map nor a build that throws
    // is reported as current.
    _current = LevelId::None;
    GameObject* level = nullptr;
    std::filesystem::path map;
    if (levelData.id == LevelId::HeroBase && _heroBaseMap) map = *_heroBaseMap;
    else if (!levelData.prefab.empty()) map = Resources::DataFolder() / levelData.prefab;
    if (!map.empty()) {
        level = LevelMap::Build(map, root);
        // Level brings the run controller to the new level, and CurrentLevelObject finds the level
        // by it.
        if (!level->GetComponent<Level>()) level->AddComponent<Level>();
        _current = levelData.id;
    }
    return level;
}

void LevelTool::LoadLocation(const LevelData& levelData) {
    if (UIEventListener* windows = UIEventListener::TryInstance()) windows->HideAll();
    if (Speeder* speeder = Speeder::TryInstance()) speeder->SaveBuff();
    CreateLevelPrefab(levelData);
    SaveCurrentLevelIndex(levelData.id);
    if (ModelTool* models = ModelTool::TryInstance())
        if (const auto hero = models->HeroModel()) hero->ReviveHero = false;
    // The hero starts the new level with full health.
    PrefsKeys::Int(PrefKey::currentHpHero).Delete();
    // Both keys are deleted only after the build: destroying the old level disables its
    // DungeonController, whose SaveData writes them once more.
    PrefsKeys::Flag(PrefKey::reviveHero).Delete();
}

void LevelTool::ReturnToHeroBase() {
    if (VideoManagerTool* videos = VideoManagerTool::TryInstance()) videos->Dispose();
    SaveCurrentLevelIndex(LevelId::HeroBase);
    LoadLocation(HeroBase());
    // Saved after the load, so that the hero model goes to the store with ReviveHero already
    // cleared.
    if (ModelTool* models = ModelTool::TryInstance()) models->Save();
    Game::SetPause(false);
}

void LevelTool::SaveCurrentLevelIndex(LevelId index) {
    PrefsKeys::Int(PrefKey::currentLevelIndex).Set(static_cast<std::int32_t>(index));
}

LevelId LevelTool::LoadCurrentLocationId() { return static_cast<LevelId>(PrefsKeys::Int(PrefKey::currentLevelIndex).Get()); }

GameObject* LevelTool::CurrentLevelObject() const {
    Transform* root = LevelHolder::Root();
    if (!root || _current == LevelId::None) return nullptr;
    // Loot and bullets lie under the holder too, so the level is told from them by its Level
    // component.
    for (Transform* child : root->Children())
        if (child->gameObject().GetComponent<Level>() && !child->gameObject().IsDestroyed()) return &child->gameObject();
    return nullptr;
}
