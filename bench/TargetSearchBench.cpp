// Target search in a crowd: N monsters of one team packed into a 40 x 40 field around a hero and
// four helpers of the other team, as when a crowd is switched on around the hero.
//
// BM_TargetRefresh: one round in which every actor refreshes its targets once, for N from 100 to
// 10,000, with the hero's side and the crowd timed apart: the crowd's part (monsters_us) must
// grow as N; the hero's side sees a fifth of the crowd each, so its part grows as what it sees. BM_TargetRefreshAgainstPlain
// runs the same round with the plain search (every actor of the cells around, every stat summed
// afresh), and reports how many fast rounds one plain round costs (plain_per_fast).
//
// BM_SteadyCrowdFrame: whole frames of a steady crowd whose behaviours decide, and refresh their
// targets, every 0.3 s: each frame timed on its own. In `lockstep` all clocks are put in the same
// phase, as they were before the phases were spread. Frames repeat every 18 (0.3 s of 60 frames),
// so beside the plain median and maximum, `slot_max_over_median` compares the 18 places of the
// period, each taken at its quickest over the run to shed the machine's own noise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/behaviour/StateMachine.h"
#include "game/combat/ReferenceTargets.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/ToolBox.h"
#include "game/world/PersonCulling.h"

using VexCore::Operation;
using VexCore::Person;
using VexCore::Status;
using VexCore::StatusType;

namespace {

constexpr float Field = 20;  // half the field's edge
constexpr int Helpers = 5;   // the hero and four helpers

// A behaviour that, like a monster's, refreshes its targets at every decision; its one state
// never ends, so the decisions cost the refresh and nothing else.
class Seeker : public StateMachine {
public:
    void Lockstep() { updateTransitionsTimer.SetTimerValue(TransitionPeriod); }

protected:
    void OnStart() override {
        AddState(StateEnum::Idle, std::make_unique<State>());
        SetState(StateEnum::Idle, false);
    }
    void UpdateTransitions() override { Actor().GetTargets().Update(); }
};

class Crowd {
public:
    Crowd(int monsters, bool seekers) {
        EngineOptions options;
        options.seed = 5;
        options.dataDir = std::filesystem::temp_directory_path() / "herobase-bench-targets";
        _engine = std::make_unique<Engine>(options);
        ToolBox::ResetForTests();
        ToolBox tools;
        tools.Add(std::make_unique<PersonCulling>());
        tools.Awake();
        tools.OnEnable();
        RandomSource random(17);
        for (int i = 0; i < monsters + Helpers; ++i) {
            const bool monster = i >= Helpers;
            GameObject* object = GameObject::Create(monster ? "monster" : "helper");
            const Vector3 at = monster ? Vector3{random.Range(-Field, Field), random.Range(-Field, Field), 0}
                                       : Vector3{random.Range(-3.f, 3.f), random.Range(-3.f, 3.f), 0};
            object->transform().SetPosition(at);
            Person* person = object->AddComponent<Person>();
            person->canCullingSetActive = false;  // no camera here: everybody thinks
            StatusList& stats = person->statusList;
            for (auto [type, value] : {std::pair{StatusType::hp, 10.f}, {StatusType::team, monster ? 1.f : 0.f},
                                       {StatusType::viewdst, monster ? 6.f : 8.f}, {StatusType::atk_dst, 1.5f},
                                       {StatusType::spd, 2.f}, {StatusType::dmg, 3.f}, {StatusType::crit, 10.f},
                                       {StatusType::def, 1.f}, {StatusType::atk_spd, 1.f}})
                stats.AddStatus(std::make_shared<Status>(type, Operation::sum, value));
            stats.AddStatus(std::make_shared<Status>(StatusType::dmg, Operation::mult, 0.2f));
            if (seekers && monster) _seekers.push_back(object->AddComponent<Seeker>());
            _people.push_back(person);
        }
        Frame();  // starts everybody, which files them in the grid
    }
    ~Crowd() {
        _engine.reset();
        ToolBox::ResetForTests();
    }

    void Frame() { _engine->Step(1.f / 60.f); }

    void FastRound() { FastRound(0, _people.size()); }
    // The refreshes of people [first, end): the hero's side comes first, then the crowd.
    void FastRound(std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            benchmark::DoNotOptimize(_people[i]->GetTargets().Update().ViewDstTargets().data());
    }
    void PlainRound() {
        PersonCulling& culling = *PersonCulling::Instance();
        for (Person* p : _people) benchmark::DoNotOptimize(ReferenceTargets::Search(culling, *p, p).viewDst.data());
    }
    void Lockstep() {
        for (Seeker* s : _seekers) s->Lockstep();
    }
    std::size_t Size() const { return _people.size(); }

private:
    std::unique_ptr<Engine> _engine;
    std::vector<Person*> _people;
    std::vector<Seeker*> _seekers;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_TargetRefresh(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), false);
    // The two sides apart: each monster looks for the few of the hero's side, while each of
    // those sees a fifth of the crowd, so their share grows with the crowd they see.
    double heroes = 0;
    double monsters = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        crowd.FastRound(0, Helpers);
        const auto middle = std::chrono::steady_clock::now();
        crowd.FastRound(Helpers, crowd.Size());
        const auto end = std::chrono::steady_clock::now();
        heroes += std::chrono::duration<double>(middle - start).count();
        monsters += std::chrono::duration<double>(end - middle).count();
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["heroes_side_us"] = heroes / rounds * 1e6;
    state.counters["monsters_us"] = monsters / rounds * 1e6;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(crowd.Size()));
    // Seconds per actor's refresh.
    state.counters["per_actor"] = benchmark::Counter(static_cast<double>(crowd.Size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TargetRefresh)->Arg(100)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TargetRefreshAgainstPlain(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), false);
    // The fast round's time, in the same process, for the ratio: the quickest of several.
    double fast = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        crowd.FastRound();
        fast = std::min(fast, Seconds(start));
    }
    double plain = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        crowd.PlainRound();
        plain = std::min(plain, Seconds(start));
    }
    state.counters["plain_per_fast"] = plain / fast;
}
BENCHMARK(BM_TargetRefreshAgainstPlain)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SteadyCrowdFrame(benchmark::State& state) {
    constexpr int Period = 18;
    const bool lockstep = state.range(1) != 0;
    Crowd crowd(static_cast<int>(state.range(0)), true);
    state.SetLabel(lockstep ? "lockstep" : "phased");
    for (int i = 0; i < 2 * Period; ++i) crowd.Frame();  // past every first period
    if (lockstep) crowd.Lockstep();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        crowd.Frame();
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::vector<double> slots(Period, 1e9);
    for (std::size_t i = 0; i < frames.size(); ++i) slots[i % Period] = std::min(slots[i % Period], frames[i]);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    std::sort(slots.begin(), slots.end());
    const double median = sorted[sorted.size() / 2];
    state.counters["median_ms"] = median * 1e3;
    state.counters["max_ms"] = sorted.back() * 1e3;
    state.counters["max_over_median"] = sorted.back() / median;
    state.counters["slot_max_over_median"] = slots.back() / slots[Period / 2];
}
BENCHMARK(BM_SteadyCrowdFrame)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({10000, 0})
    ->UseManualTime()
    ->Iterations(18 * 20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
