// Whole headless frames of the game in the hero base: every actor of every spawn area living,
// walking, fighting and dropping loot, with the hero played by the autoplay bot, against the same
// base with 5,000 extra monsters crowded into one zone away from the hero, and into the area
// where the hero fights. Each frame is timed on its own, so the
// median and the 99th percentile frame come out beside the mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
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

namespace {

AppOptions Headless() {
    AppOptions options;
    options.headless = true;
    options.seed = 7;
    options.seedGiven = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "herobase-bench").string();
    return options;
}

struct Census {
    int alive = 0;
    int switchedOn = 0;  // those near the camera, which culling lets move and think
};

Census CountActors() {
    Census census;
    for (const VexCore::Person* p : Scene::Active().FindObjectsOfType<VexCore::Person>(true))
        if (!p->IsDestroyed() && !p->IsDie()) {
            ++census.alive;
            if (p->gameObject().ActiveInHierarchy()) ++census.switchedOn;
        }
    return census;
}

enum class Crowd { None, FarZone, AroundTheHero };

// The spawn areas of plain monsters (no bosses): a crowd goes into one of them, each extra monster
// a child of the area so that it walks and searches paths on the area's grid. The one farthest
// from the hero's spawner lies in another zone, out of the camera's sight, where culling keeps
// its monsters switched off; the nearest is where the hero fights, in view.
SpawnArea* CrowdArea(Crowd where) {
    const HeroSpawner* spawner = Scene::Active().FindObjectOfType<HeroSpawner>();
    if (!spawner) throw std::runtime_error("the hero base has no hero spawner");
    const Vector3 camp = spawner->transform().Position();
    SpawnArea* best = nullptr;
    float bestDistance = 0;
    for (SpawnArea* area : Scene::Active().FindObjectsOfType<SpawnArea>()) {
        bool monsters = !area->Spawners().empty();
        for (const SpawnPerson& s : area->Spawners())
            if (!s.id || !Ext::ContainsOneOrMore(s.id->type, {PersonType::monster}) ||
                Ext::ContainsOneOrMore(s.id->type, {PersonType::miniboss, PersonType::epicboss}))
                monsters = false;
        if (!monsters) continue;
        const float distance = Vector3::Distance(area->transform().Position(), camp);
        if (!best || (where == Crowd::FarZone ? distance > bestDistance : distance < bestDistance)) {
            best = area;
            bestDistance = distance;
        }
    }
    return best;
}

// Returns the name of the area that took them.
std::string AddCrowd(int count, Crowd where) {
    SpawnArea* area = CrowdArea(where);
    if (!area) throw std::runtime_error("the hero base has no monster area to crowd");
    std::vector<SpawnCell*> cells = area->GetFreeCells();
    RandomSource random(11);
    for (int i = 0; i < count; ++i) {
        const SpawnPerson& kind = area->Spawners()[static_cast<std::size_t>(i) % area->Spawners().size()];
        VexCore::Person* p = GoFabric::Instance()->createPerson<VexCore::Person>(kind.id, &area->transform());
        const Vector2 at = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))]->Position();
        p->SetSpawnPosition(at);
    }
    return area->gameObject().Name();
}

// `warmUp` frames past the start (areas filled, the hero born, the first fights begun), then one
// timed frame per iteration.
void PlayFrames(benchmark::State& state, Crowd crowd, int warmUp) {
    Log::SetEcho(false);
    // Every run is a fresh start of the game: no services of the last run, no saves.
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    const AppOptions options = Headless();
    std::filesystem::remove_all(options.dataDir);
    GameSession session(options);
    AutoplayBot bot(session.GetEngine().GetInput());
    if (crowd != Crowd::None) state.SetLabel("5,000 more in " + AddCrowd(5000, crowd));
    for (int i = 0; i < warmUp; ++i) {
        bot.BeforeFrame();
        session.StepFrames(1);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        bot.BeforeFrame();
        const auto start = std::chrono::steady_clock::now();
        session.StepFrames(1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e3;
    }
    const Census census = CountActors();
    state.counters["actors"] = census.alive;
    state.counters["switched_on"] = census.switchedOn;
}

void BM_HeroBaseFrame(benchmark::State& state) { PlayFrames(state, Crowd::None, 600); }
BENCHMARK(BM_HeroBaseFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_HeroBaseFrameWith5000MonstersInAFarZone(benchmark::State& state) { PlayFrames(state, Crowd::FarZone, 600); }
BENCHMARK(BM_HeroBaseFrameWith5000MonstersInAFarZone)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMicrosecond);

// The worst case: every extra monster in view, switched on, seeking the hero.
void BM_HeroBaseFrameWith5000MonstersAroundTheHero(benchmark::State& state) { PlayFrames(state, Crowd::AroundTheHero, 30); }
BENCHMARK(BM_HeroBaseFrameWith5000MonstersAroundTheHero)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
