// Every moving pop-up, hop and knockback is a tween stepped once per frame, so a frame with a
// thousand of them stays close to writing the same positions by hand.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int TweenCount = 1000;
constexpr float Frame = 1.f / 60.f;

std::vector<Transform*> AddMovers() {
    std::vector<Transform*> movers;
    for (int i = 0; i < TweenCount; ++i) movers.push_back(&GameObject::Create("mover")->transform());
    return movers;
}

// One manager step of 1,000 endless eased moves.
void BM_TweenStep1000Moves(benchmark::State& state) {
    Scene scene;
    scene.MakeActive();
    TweenManager manager;
    manager.MakeCurrent();
    for (Transform* t : AddMovers()) Tweens::Move(*t, {5, 5, 0}, 1.f).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) manager.Step(Frame, Frame);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_TweenStep1000Moves);

// Reference for the run above: the same eased positions written straight from a loop.
void BM_DirectMove1000(benchmark::State& state) {
    Scene scene;
    scene.MakeActive();
    const std::vector<Transform*> movers = AddMovers();
    float time = 0;
    for (auto _ : state) {
        time += Frame;
        const float t = time - static_cast<float>(static_cast<int>(time));
        const float eased = EaseValue(Ease::OutQuad, t);
        for (Transform* m : movers) m->SetPosition(Vector3{5, 5, 0} * eased);
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_DirectMove1000);

// Creating and finishing short tweens, as hops and pop-ups do: 1,000 tweens of one frame each.
void BM_TweenCreateAndFinish1000(benchmark::State& state) {
    Scene scene;
    scene.MakeActive();
    TweenManager manager;
    manager.MakeCurrent();
    const std::vector<Transform*> movers = AddMovers();
    for (auto _ : state) {
        for (Transform* t : movers) Tweens::Jump(*t, {1, 0, 0}, 1, 1, Frame);
        manager.Step(Frame, Frame);
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_TweenCreateAndFinish1000);

}  // namespace
