// Whole headless frames of the game in the hero base: every actor of every spawn area living,
// walking, fighting and dropping loot, with the hero played by the autoplay bot, against the same
// base with 5,000 extra monsters crowded into one zone away from the hero, and into the area
// where the hero fights. Each frame is timed on its own, so the
// median and the 99th percentile frame come out beside the mean.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "bench/BenchGame.h"
#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "game/world/SpawnArea.h"

namespace {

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

// Returns the name of the area that took them.
std::string AddCrowd(int count, Crowd where) {
    SpawnArea& area = BenchGame::MonsterArea(where == Crowd::FarZone ? BenchGame::Side::Farthest : BenchGame::Side::Nearest);
    BenchGame::AddCrowd(area, count);
    return area.gameObject().Name();
}

// `warmUp` frames past the start (areas filled, the hero born, the first fights begun), then one
// timed frame per iteration.
void PlayFrames(benchmark::State& state, Crowd crowd, int warmUp) {
    // Every run is a fresh start of the game: no services of the last run, no saves.
    GameSession session(BenchGame::FreshHeadless());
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
    const BenchGame::FrameStats stats = BenchGame::Summarise(std::move(frames));
    state.counters["median_ms"] = stats.medianMs;
    state.counters["p99_ms"] = stats.p99Ms;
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
