#pragma once
// What the whole-game benchmarks share: a fresh headless game on a temporary data folder, and the
// spawn areas of plain monsters that crowds are put into.

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include <stdexcept>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/world/GoFabric.h"
#include "game/world/HeroSpawner.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnCell.h"
#include "game/world/SpawnPerson.h"

namespace BenchGame {

// The options of a fresh headless game: seeded, quiet, with no saves of an earlier run (call it
// before each GameSession; it also forgets the services of the last one).
inline AppOptions FreshHeadless() {
    Log::SetEcho(false);
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    AppOptions options;
    options.headless = true;
    options.seed = 7;
    options.seedGiven = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "herobase-bench").string();
    std::filesystem::remove_all(options.dataDir);
    return options;
}

// Whether every kind the area spawns is a monster and none a boss.
inline bool SpawnsPlainMonsters(const SpawnArea& area) {
    if (area.Spawners().empty()) return false;
    for (const SpawnPerson& s : area.Spawners())
        if (!s.id || !Ext::ContainsOneOrMore(s.id->type, {PersonType::monster}) ||
            Ext::ContainsOneOrMore(s.id->type, {PersonType::miniboss, PersonType::epicboss}))
            return false;
    return true;
}

enum class Side { Nearest, Farthest };

// The plain monster area nearest to the hero's spawner (where the hero fights, in view) or
// farthest from it (in another zone, out of the camera's sight, where culling keeps its monsters
// switched off).
inline SpawnArea& MonsterArea(Side side) {
    const HeroSpawner* spawner = Scene::Active().FindObjectOfType<HeroSpawner>();
    if (!spawner) throw std::runtime_error("the hero base has no hero spawner");
    const Vector3 camp = spawner->transform().Position();
    SpawnArea* best = nullptr;
    float bestDistance = 0;
    for (SpawnArea* area : Scene::Active().FindObjectsOfType<SpawnArea>()) {
        if (!SpawnsPlainMonsters(*area)) continue;
        const float distance = Vector3::Distance(area->transform().Position(), camp);
        if (!best || (side == Side::Farthest ? distance > bestDistance : distance < bestDistance)) {
            best = area;
            bestDistance = distance;
        }
    }
    if (!best) throw std::runtime_error("the hero base has no monster area to crowd");
    return *best;
}

// Creates `count` monsters of the area's kinds on random free cells of it, each a child of the
// area so that it walks and searches paths on the area's grid.
inline void AddCrowd(SpawnArea& area, int count) {
    std::vector<SpawnCell*> cells = area.GetFreeCells();
    RandomSource random(11);
    for (int i = 0; i < count; ++i) {
        const SpawnPerson& kind = area.Spawners()[static_cast<std::size_t>(i) % area.Spawners().size()];
        VexCore::Person* p = GoFabric::Instance()->createPerson<VexCore::Person>(kind.id, &area.transform());
        p->SetSpawnPosition(cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))]->Position());
    }
}

// Frame times in seconds, summed up in milliseconds.
struct FrameStats {
    double medianMs = 0;
    double p99Ms = 0;
    double worstMs = 0;
    double meanMs = 0;
};

inline FrameStats Summarise(std::vector<double> seconds) {
    FrameStats stats;
    if (seconds.empty()) return stats;
    std::sort(seconds.begin(), seconds.end());
    stats.medianMs = seconds[seconds.size() / 2] * 1e3;
    stats.p99Ms = seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)] * 1e3;
    stats.worstMs = seconds.back() * 1e3;
    stats.meanMs = std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size()) * 1e3;
    return stats;
}

}  // namespace BenchGame
