#pragma once
// The level service: builds a level of the level list under the level holder, replacing the one
// there, and brings the hero back to the hero base when a run ends. Only the hero base is ever
// built; the numbered levels of the list stand for the zones.

#include <filesystem>
#include <optional>

#include "game/frame/SingletonTool.h"
#include "game/levels/MapData.h"

class GameObject;

class LevelTool final : public SingletonTool<LevelTool> {
public:
    // Takes the level list from the database, then builds the hero base when a level holder is
    // in the scene already (otherwise whoever makes the holder calls LoadStartLocation).
    void Awake() override;

    // Builds the hero base.
    void LoadStartLocation();
    // Destroys everything under the holder (the old level with its loot and bullets), builds the
    // level's map there and empties the culling grid. Returns the new level (null for a level
    // without a map, which leaves the holder empty). Throws std::logic_error without a holder.
    GameObject* CreateLevelPrefab(const LevelData& levelData);
    // Closes every window, builds the level, remembers it and starts the hero with full health.
    void LoadLocation(const LevelData& levelData);
    // Ends the run's level: the hero base again, the hero's progress saved, the game unpaused.
    void ReturnToHeroBase();

    static void SaveCurrentLevelIndex(LevelId index);
    static LevelId LoadCurrentLocationId();

    // Plays another map as the hero base (a map given on the command line).
    void SetHeroBaseMap(const std::filesystem::path& mapFile);
    // The level list's hero base entry; throws std::logic_error when the list has none.
    const LevelData& HeroBase() const;
    // Which level is built now (None before the first, or after a level without a map).
    LevelId CurrentLevel() const { return _current; }
    // The level built now, or null.
    GameObject* CurrentLevelObject() const;

    MapData mapData;

private:
    LevelId _current = LevelId::None;
    std::optional<std::filesystem::path> _heroBaseMap;
};
