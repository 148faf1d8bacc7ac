// The engine frame is paid once per frame for every live component, and handles are resolved
// wherever game code looks at another object, so both stay close to a plain loop.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {

class Counter : public Component {
public:
    void Update() override { ++updates; }
    long updates = 0;
};

EngineOptions BenchEngine() {
    EngineOptions options;
    options.seed = 1;
    options.dataDir = std::filesystem::temp_directory_path() / "herobase-bench";
    return options;
}

// 5,000 objects with one updating component each.
std::vector<Counter*> AddActors() {
    std::vector<Counter*> actors;
    for (int i = 0; i < 5000; ++i) actors.push_back(GameObject::Create("actor")->AddComponent<Counter>());
    return actors;
}

// One frame of an engine whose scene holds 5,000 objects with one updating component each.
void BM_EngineStep5000Components(benchmark::State& state) {
    Engine engine(BenchEngine());
    AddActors();
    engine.Step(1.f / 60.f);  // starts everything
    for (auto _ : state) engine.Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_EngineStep5000Components);

// Reference for the run above: the same 5,000 virtual Update calls straight from a vector.
void BM_DirectUpdate5000Components(benchmark::State& state) {
    Engine engine(BenchEngine());
    const std::vector<Counter*> actors = AddActors();
    benchmark::DoNotOptimize(actors.data());
    for (auto _ : state)
        for (Component* c : actors) c->Update();
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_DirectUpdate5000Components);

// Resolving 5,000 handles to live components, against reading 5,000 raw pointers.
void BM_RefGet5000(benchmark::State& state) {
    Engine engine(BenchEngine());
    std::vector<Ref<Counter>> refs;
    for (Counter* actor : AddActors()) refs.emplace_back(actor);
    for (auto _ : state)
        for (const Ref<Counter>& r : refs) benchmark::DoNotOptimize(r.Get());
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_RefGet5000);

void BM_RawPointerRead5000(benchmark::State& state) {
    Engine engine(BenchEngine());
    const std::vector<Counter*> pointers = AddActors();
    for (auto _ : state)
        for (Counter* p : pointers) benchmark::DoNotOptimize(p);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_RawPointerRead5000);

}  // namespace
