// Crowds in the hero base: N extra monsters switched on around the hero, from 100 to 10,000. The
// hero stands where it was born, attacking whoever comes near, and is kept alive between frames.
// Each crowd is played twice in fresh games: hunting (every behaviour on) and, as the reference,
// the same crowd standing still with its behaviour switched off, so that the figures read as
// ratios. A hunting run also reports the memory one monster takes, the culling pass that switches
// the whole crowd off at once (the camera jumps away), and closing the scene with the crowd in it.
//
// The camera's lens grows with the crowd so that culling keeps every monster of it switched on:
// 10,000 monsters cover far more than the usual view.
//
// BM_CrowdFarZone puts 5,000 monsters into a spawn area of a far zone, where culling keeps them
// switched off, and reports what they add to a frame of the base without them.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "bench/BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/behaviour/StateMachine.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/ui/minimap/Minimap.h"
#include "game/world/GoFabric.h"
#include "game/world/PersonCulling.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnPerson.h"

namespace {

using VexCore::Person;
using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 30;
// Monsters start this far apart: a little more than the width of their bodies.
constexpr float Spacing = 0.65f;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

Person* FindHero() {
    for (Person* p : Scene::Active().FindObjectsOfType<Person>())
        if (p->Data() && Ext::ContainsOneOrMore(p->Data()->type, {PersonType::hero}) && !p->IsDie()) return p;
    return nullptr;
}

// The hero takes what the crowd gives without falling: a maximum health of a billion, topped up
// before each frame.
void KeepAlive(Person& hero) {
    constexpr int Health = 1'000'000'000;
    hero.statusList.SetValueOrCreateStatus(VexCore::StatusType::hp, static_cast<float>(Health));
    hero.statusList.SetCurrentHp(Health);
}

struct Spot {
    SpawnArea* area;  // the nearest plain monster area, whose kinds and grid the monster takes
    Vector2 position;
    float distance;
};

// `count` places on open floor nearest to `center`, on a lattice a monster's width apart: the
// monster areas alone hold too few cells for the larger crowds.
std::vector<Spot> FloorNear(Vector2 center, std::size_t count) {
    std::vector<SpawnArea*> areas;
    for (SpawnArea* area : Scene::Active().FindObjectsOfType<SpawnArea>())
        if (BenchGame::SpawnsPlainMonsters(*area)) areas.push_back(area);
    if (areas.empty()) throw std::runtime_error("the hero base has no monster area");
    const PhysicsWorld& world = Engine::Current()->Physics();
    for (float reach = std::sqrt(static_cast<float>(count)) * Spacing; reach < 1000; reach *= 1.5f) {
        std::vector<Spot> spots;
        const int steps = static_cast<int>(reach / Spacing);
        for (int i = -steps; i <= steps; ++i)
            for (int j = -steps; j <= steps; ++j) {
                const Vector2 at = center + Vector2{static_cast<float>(i), static_cast<float>(j)} * Spacing;
                const float distance = (at - center).Magnitude();
                if (distance > reach || (i == 0 && j == 0)) continue;
                // Walls, trees, stones and the hero stay clear.
                if (!world.OverlapCircle(at, Spacing / 2).empty()) continue;
                spots.push_back({nullptr, at, distance});
            }
        if (spots.size() < count) continue;
        std::sort(spots.begin(), spots.end(), [](const Spot& x, const Spot& y) { return x.distance < y.distance; });
        spots.resize(count);
        for (Spot& spot : spots) {
            auto nearest = [&](const SpawnArea* area) { return (Vector2(area->transform().Position()) - spot.position).Magnitude(); };
            spot.area = *std::min_element(areas.begin(), areas.end(), [&](auto* x, auto* y) { return nearest(x) < nearest(y); });
        }
        return spots;
    }
    throw std::runtime_error("the hero base has too little open floor for the crowd");
}

// The camera's lens just large enough for culling to keep everything within `reach` of the
// camera switched on (it switches on what lies within 1.5 times the half-height of the view).
// The minimap holds the lens at its normal size, so that size moves too.
void WidenLens(float reach) {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("the game scene has no camera");
    const float size = std::ceil(std::max(camera->OrthographicSize(), (reach + 4) / 1.5f));
    camera->SetOrthographicSize(size);
    if (auto* rig = Scene::Active().FindObjectOfType<CameraFollow>()) rig->SetOrthographicSize(size);
    if (Minimap* minimap = Minimap::TryInstance()) minimap->SetNormalSize(static_cast<std::int32_t>(size));
}

// `count` monsters on the open floor nearest the hero, each of the kinds of the nearest monster
// area and a child of it, so that it searches its paths on that area's grid.
std::vector<Ref<Person>> AddCrowdAround(Vector2 center, int count) {
    const std::vector<Spot> spots = FloorNear(center, static_cast<std::size_t>(count));
    WidenLens(spots.back().distance);
    // A pass now, so that the cells of the wider view are on before the crowd is filed in them.
    PersonCulling::Instance()->UpdateCulling();
    std::vector<Ref<Person>> crowd;
    crowd.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Spot& spot = spots[static_cast<std::size_t>(i)];
        const std::vector<SpawnPerson>& kinds = spot.area->Spawners();
        const SpawnPerson& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        Person* p = GoFabric::Instance()->createPerson<Person>(kind.id, &spot.area->transform());
        p->SetSpawnPosition(spot.position);
        crowd.emplace_back(p);
    }
    return crowd;
}

int SwitchedOn(const std::vector<Ref<Person>>& crowd) {
    int on = 0;
    for (const Ref<Person>& ref : crowd)
        if (const Person* p = ref.Get(); p && p->gameObject().ActiveInHierarchy()) ++on;
    return on;
}

struct CrowdRun {
    BenchGame::FrameStats frames;
    int switchedOnAtStart = 0;
    double bytesPerMonster = 0;
    double switchOffMs = 0;
    int switchedOnAfterPass = 0;
    double closeMs = 0;
    double quitMs = 0;
};

// One fresh game with the crowd: warm-up, `timedFrames` timed frames, then the switch-off pass and
// the close.
CrowdRun PlayCrowd(int count, bool hunting, int timedFrames) {
    CrowdRun run;
    GameSession session(BenchGame::FreshHeadless());
    Person* hero = nullptr;
    // The hero comes with the first frames of the game.
    for (int i = 0; i < 600 && !(hero = FindHero()); ++i) session.StepFrames(1);
    if (!hero) throw std::runtime_error("no hero was born");
    const Ref<Person> heroRef(hero);
    const std::size_t heapBefore = HeapInUse();
    const std::vector<Ref<Person>> crowd = AddCrowdAround(Vector2(hero->transform().Position()), count);
    // One frame: the bodies meet and the contacts are made.
    session.StepFrames(1);
    run.bytesPerMonster = static_cast<double>(HeapInUse() - heapBefore) / count;
    if (!hunting)
        for (const Ref<Person>& ref : crowd)
            if (StateMachine* machine = ref->GetComponent<StateMachine>()) machine->SetEnabled(false);
    for (int i = 0; i < WarmUpFrames; ++i) {
        if (Person* h = heroRef.Get()) KeepAlive(*h);
        session.StepFrames(1);
    }
    run.switchedOnAtStart = SwitchedOn(crowd);
    if (heroRef.Get() != hero) throw std::runtime_error("the hero fell during the warm-up");
    std::vector<double> frames;
    for (int i = 0; i < timedFrames; ++i) {
        if (Person* h = heroRef.Get()) KeepAlive(*h);
        const auto start = Clock::now();
        session.StepFrames(1);
        frames.push_back(SecondsSince(start));
    }
    run.frames = BenchGame::Summarise(std::move(frames));
    if (heroRef.Get() != hero || hero->IsDie()) throw std::runtime_error("the hero fell");

    // The camera leaves: the next pass switches every cell of the crowd off.
    Transform& camera = Camera::Main()->transform();
    camera.SetPosition(camera.Position() + Vector3{10000, 10000, 0});
    const auto pass = Clock::now();
    PersonCulling::Instance()->UpdateCulling();
    run.switchOffMs = SecondsSince(pass) * 1e3;
    run.switchedOnAfterPass = SwitchedOn(crowd);

    // The scene's own close (every object disabled and destroyed), then the rest of quitting,
    // which writes the saves and the preferences to disk.
    const auto close = Clock::now();
    session.GetEngine().GetScene().Clear();
    run.closeMs = SecondsSince(close) * 1e3;
    const auto quit = Clock::now();
    session.Shutdown();
    run.quitMs = SecondsSince(quit) * 1e3;
    return run;
}

void BM_Crowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Fewer frames for the larger crowds, so that the whole run stays within a few minutes.
    const int timedFrames = count <= 2000 ? 120 : count <= 5000 ? 80 : 50;
    for (auto _ : state) {
        const CrowdRun still = PlayCrowd(count, false, timedFrames);
        const CrowdRun hunting = PlayCrowd(count, true, timedFrames);
        state.SetIterationTime(hunting.frames.medianMs / 1e3);
        state.counters["median_ms"] = hunting.frames.medianMs;
        state.counters["p99_ms"] = hunting.frames.p99Ms;
        state.counters["worst_ms"] = hunting.frames.worstMs;
        state.counters["still_median_ms"] = still.frames.medianMs;
        state.counters["still_p99_ms"] = still.frames.p99Ms;
        state.counters["median_x_still"] = hunting.frames.medianMs / still.frames.medianMs;
        state.counters["p99_x_still"] = hunting.frames.p99Ms / still.frames.p99Ms;
        state.counters["on"] = hunting.switchedOnAtStart;
        state.counters["bytes_per_monster"] = hunting.bytesPerMonster;
        state.counters["switch_off_ms"] = hunting.switchOffMs;
        state.counters["on_after_pass"] = hunting.switchedOnAfterPass;
        state.counters["close_ms"] = hunting.closeMs;
        state.counters["still_close_ms"] = still.closeMs;
        state.counters["quit_after_ms"] = hunting.quitMs;
    }
}
BENCHMARK(BM_Crowd)->Arg(100)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames of a fresh game, with `farCrowd` monsters in the farthest monster area.
BenchGame::FrameStats PlayBase(int farCrowd, int timedFrames, int& switchedOn) {
    GameSession session(BenchGame::FreshHeadless());
    std::vector<Ref<Person>> crowd;
    if (farCrowd > 0) {
        SpawnArea& area = BenchGame::MonsterArea(BenchGame::Side::Farthest);
        const std::size_t before = area.transform().Children().size();
        BenchGame::AddCrowd(area, farCrowd);
        const std::vector<Transform*>& children = area.transform().Children();
        for (std::size_t i = before; i < children.size(); ++i)
            if (Person* p = children[i]->gameObject().GetComponent<Person>()) crowd.emplace_back(p);
    }
    for (int i = 0; i < 300; ++i) session.StepFrames(1);
    std::vector<double> frames;
    for (int i = 0; i < timedFrames; ++i) {
        const auto start = Clock::now();
        session.StepFrames(1);
        frames.push_back(SecondsSince(start));
    }
    switchedOn = SwitchedOn(crowd);
    return BenchGame::Summarise(std::move(frames));
}

void BM_CrowdFarZone(benchmark::State& state) {
    constexpr int Frames = 1500;
    for (auto _ : state) {
        int unused = 0, switchedOn = 0;
        const BenchGame::FrameStats base = PlayBase(0, Frames, unused);
        const BenchGame::FrameStats far = PlayBase(5000, Frames, switchedOn);
        state.SetIterationTime((far.medianMs - base.medianMs) / 1e3);
        state.counters["base_median_us"] = base.medianMs * 1e3;
        state.counters["median_us"] = far.medianMs * 1e3;
        state.counters["over_base_median_us"] = (far.medianMs - base.medianMs) * 1e3;
        state.counters["over_base_mean_us"] = (far.meanMs - base.meanMs) * 1e3;
        state.counters["p99_us"] = far.p99Ms * 1e3;
        state.counters["base_p99_us"] = base.p99Ms * 1e3;
        state.counters["crowd_on"] = switchedOn;
    }
}
BENCHMARK(BM_CrowdFarZone)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
