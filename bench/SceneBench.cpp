// The engine frame is paid once per frame for every live component, and handles are resolved
// wherever game code looks at another object, so both stay close to a plain loop. Cloning a
// template is paid for every actor, bullet and panel that appears.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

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

// Cloning (and destroying) a small tree whose components give most of their fields: a body with
// two colliders and a sprite, over a panel with an image, a text and a layout.
void BM_SceneCloneTemplate(benchmark::State& state) {
    Engine engine(BenchEngine());
    TemplateLibrary library;
    library.Add("Crate", nlohmann::json::parse(R"({
        "name": "Crate", "tag": "Prop", "position": [1, 2, 0],
        "components": [
            { "type": "SpriteRenderer", "color": [1, 0.5, 0.5, 1], "flipX": true, "sortingOrder": 3, "drawSize": [1, 1] },
            { "type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2, "drag": 0.5, "freezeRotation": true },
            { "type": "BoxCollider2D", "size": [1, 0.5], "offset": [0, 0.25], "layer": 4 },
            { "type": "CircleCollider2D", "radius": 0.75, "isTrigger": true },
            { "type": "Animator", "speed": 1.5, "updateMode": "unscaled" }
        ],
        "children": [ {
            "name": "panel",
            "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [100, 40] },
                { "type": "Image", "color": [0, 0, 0, 0.5], "imageType": "Sliced", "fillAmount": 0.5,
                  "border": [2, 2, 2, 2] },
                { "type": "HorizontalLayoutGroup", "spacing": 4, "padding": [1, 2, 3, 4],
                  "childAlignment": "MiddleCenter", "childControlWidth": true },
                { "type": "LayoutElement", "minWidth": 10, "preferredWidth": 50, "flexibleHeight": 1 }
            ],
            "children": [ { "name": "label", "components": [
                { "type": "RectTransform", "offsetMin": [2, 2], "offsetMax": [-2, -2] },
                { "type": "Text", "text": "12", "fontSize": 18, "alignment": "MiddleRight",
                  "horizontalOverflow": "Overflow", "supportRichText": false }
            ] } ]
        } ]
    })"));
    for (auto _ : state) GameObject::DestroyImmediate(library.Instantiate("Crate"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneCloneTemplate);

}  // namespace
