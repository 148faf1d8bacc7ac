// Physics steps at the fixed step of 0.02 s: actors with a body, a solid circle and a trigger
// circle on a child, each wandering about and steered back into its region, as culled-in monsters
// do. "Spread" is 2,000 actors over a wide region; "Packed" is 5,000 pressed into one region, every
// sensor touching several others. Each run also steps a plain Box2D world holding the same bodies
// and shapes, with the same velocities, and reports the world's cost as a ratio to it: what
// the scene sync, the pair bookkeeping and the callbacks add to the simulation itself.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float StepSeconds = 0.02f;
constexpr float SolidRadius = 0.3f;
constexpr float SensorRadius = 0.6f;
constexpr int WarmUpSteps = 25;

// Hears every trigger callback, as an actor's weapon zone would.
class TriggerCounter final : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
    long calls = 0;
};

// Where actor i starts, on a grid over a square of side `side` centred on the origin.
Vector2 StartOf(int i, int count, float side) {
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float cell = side / static_cast<float>(perRow);
    return {-side / 2 + cell * (0.5f + static_cast<float>(i % perRow)), -side / 2 + cell * (0.5f + static_cast<float>(i / perRow))};
}

// A wandering velocity that turns slowly, pointing home when the actor is outside its region.
Vector2 Wander(int i, int step, Vector2 position, float side) {
    if (std::fabs(position.x) > side / 2 || std::fabs(position.y) > side / 2) return position.Normalized() * -2.f;
    const float a = static_cast<float>(i) * 2.399963f + static_cast<float>(step) * 0.03f * static_cast<float>(1 + i % 3);
    return Vector2{std::cos(a), std::sin(a)} * 2.f;
}

// The reference: the same bodies and shapes in a bare Box2D world.
class PlainWorld {
public:
    PlainWorld(int count, float side) : _world(b2Vec2(0, 0)), _side(side) {
        _world.SetAllowSleeping(false);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            const Vector2 p = StartOf(i, count, side);
            def.position.Set(p.x, p.y);
            b2Body* body = _world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = SolidRadius;
            body->CreateFixture(&circle, 1);
            b2CircleShape sensor;
            sensor.m_radius = SensorRadius;
            b2FixtureDef fixture;
            fixture.shape = &sensor;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            _bodies.push_back(body);
        }
    }
    void Step(int step) {
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            const b2Vec2 p = _bodies[i]->GetPosition();
            const Vector2 v = Wander(static_cast<int>(i), step, {p.x, p.y}, _side);
            _bodies[i]->SetLinearVelocity({v.x, v.y});
        }
        _world.Step(StepSeconds, 8, 3);
    }

private:
    b2World _world;
    float _side;
    std::vector<b2Body*> _bodies;
};

struct SceneWorld {
    SceneWorld(int count, float squareSide) : side(squareSide) {
        scene.MakeActive();
        world.MakeCurrent();
        for (int i = 0; i < count; ++i) {
            GameObject* actor = GameObject::Create("actor");
            const Vector2 p = StartOf(i, count, squareSide);
            actor->transform().SetPosition({p.x, p.y, 0});
            auto* body = actor->AddComponent<Rigidbody2D>();
            body->SetFreezeRotation(true);
            actor->AddComponent<CircleCollider2D>()->SetRadius(SolidRadius);
            GameObject* sense = GameObject::Create("sense", &actor->transform());
            auto* sensor = sense->AddComponent<CircleCollider2D>();
            sensor->SetRadius(SensorRadius);
            sensor->SetIsTrigger(true);
            counters.push_back(sense->AddComponent<TriggerCounter>());
            bodies.push_back(body);
        }
    }
    void Step(int step) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->SetVelocity(Wander(static_cast<int>(i), step, bodies[i]->Position(), side));
        world.Step(StepSeconds);
    }

    PhysicsWorld world;
    Scene scene;
    float side;
    std::vector<Rigidbody2D*> bodies;
    std::vector<TriggerCounter*> counters;
};

double SecondsOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PhysicsWorldStep(benchmark::State& state, int count, float side) {
    auto scene = std::make_unique<SceneWorld>(count, side);
    int step = 0;
    for (; step < WarmUpSteps; ++step) scene->Step(step);
    const int firstMeasured = step;
    for (auto _ : state) scene->Step(step++);
    const int measured = step - firstMeasured;

    long calls = 0;
    for (const TriggerCounter* c : scene->counters) calls += c->calls;
    state.counters["pairs"] = static_cast<double>(scene->world.TouchingPairCount());
    state.counters["callbacks_per_step"] = static_cast<double>(calls) / step;

    // The same number of steps of the plain world, after the same warm-up.
    PlainWorld plain(count, side);
    for (int s = 0; s < WarmUpSteps; ++s) plain.Step(s);
    const double plainSeconds = SecondsOf([&] {
        for (int s = firstMeasured; s < step; ++s) plain.Step(s);
    });
    const double worldSeconds = SecondsOf([&] {
        for (int s = 0; s < measured; ++s) scene->Step(step++);
    });
    state.counters["ms_per_step"] = worldSeconds * 1000 / measured;
    state.counters["plain_ms_per_step"] = plainSeconds * 1000 / measured;
    state.counters["ratio_to_plain"] = worldSeconds / plainSeconds;
}

BENCHMARK_CAPTURE(BM_PhysicsWorldStep, Spread2000, 2000, 120.f)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(BM_PhysicsWorldStep, Packed5000, 5000, 40.f)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
