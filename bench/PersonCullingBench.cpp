// Every living actor re-files itself in the culling hash every frame, and every 0.05 s a pass
// switches the cells around the camera. With 5,000 actors walking, one frame of that must stay a
// small part of the frame and must not allocate once the cells they walk through exist.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/entities/Person.h"
#include "game/world/PersonCulling.h"

using VexCore::Person;

namespace {

constexpr int Actors = 5000;
constexpr float Frame = 1.f / 60.f;

// 5,000 actors over a 120 x 120 field around a camera of orthographic size 5 that drifts across
// it, each walking its own direction at 2 units per second and turning back at the field's edge.
struct Field {
    Field() {
        scene.MakeActive();
        GameObject* eye = GameObject::Create("camera");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        culling.Awake();
        RandomSource random(7);
        for (int i = 0; i < Actors; ++i) {
            GameObject* object = GameObject::Create("actor");
            object->transform().SetPosition({random.Range(-60.f, 60.f), random.Range(-60.f, 60.f), 0});
            Person* person = object->AddComponent<Person>();
            const float angle = random.Range(0.f, 2 * Mathf::PI);
            walkers.push_back({person, {2 * std::cos(angle), 2 * std::sin(angle)}});
            culling.Insert(*person);
        }
    }

    void Walk() {
        for (Walker& w : walkers) {
            Transform& t = w.person->transform();
            Vector3 p = t.Position();
            p.x += w.velocity.x * Frame;
            p.y += w.velocity.y * Frame;
            if (std::fabs(p.x) > 60) w.velocity.x = -w.velocity.x;
            if (std::fabs(p.y) > 60) w.velocity.y = -w.velocity.y;
            t.SetPosition(p);
        }
        Vector3 eye = camera->transform().Position();
        eye.x = std::fmod(eye.x + 3 * Frame + 60, 120.f) - 60;
        camera->transform().SetPosition(eye);
    }

    struct Walker {
        Person* person;
        Vector2 velocity;
    };
    Scene scene;
    Camera* camera = nullptr;
    PersonCulling culling;
    std::vector<Walker> walkers;
};

// One frame of the game's culling work: every actor re-filed where it now stands, then the clock.
void BM_PersonCullingFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.Walk();
        for (Field::Walker& w : field.walkers) field.culling.UpdatePosition(*w.person);
        field.culling.Step(Frame);
    }
    state.SetItemsProcessed(state.iterations() * Actors);
}
BENCHMARK(BM_PersonCullingFrame)->Unit(benchmark::kMicrosecond);

// Reference for the run above: the same walk without the hash, what moving the actors costs anyway.
void BM_WalkOnly(benchmark::State& state) {
    Field field;
    for (auto _ : state) field.Walk();
    state.SetItemsProcessed(state.iterations() * Actors);
}
BENCHMARK(BM_WalkOnly)->Unit(benchmark::kMicrosecond);

// The area query of target search: radius 6 around a walking actor, into a reused list.
void BM_PersonCullingAreaQuery(benchmark::State& state) {
    Field field;
    std::vector<Person*> found;
    std::size_t i = 0;
    for (auto _ : state) {
        const Person* at = field.walkers[i++ % field.walkers.size()].person;
        field.culling.GetPersonsInArea(Vector2(at->transform().Position()), 6, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PersonCullingAreaQuery);

}  // namespace
