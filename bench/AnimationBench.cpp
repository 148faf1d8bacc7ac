// Every actor's animator is advanced once per frame, so a step over 2,000 actors (idle, walking,
// attacking, with keyed events and frame changes) should stay close to a plain loop that only
// picks each actor's frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {
// Also the factor in the items processed, so the reported rate is per actor. The benchmark names
// repeat the number and have to change with it.
constexpr int Actors = 2000;
// A fixed step, not measured time, so the animations advance alike however long a step takes to
// compute.
constexpr float Frame = 1.f / 60.f;

class Listener : public Component, public IAnimationEventReceiver {
public:
    // Gives the keyed events a receiver with a little work that depends on the payload:
    // "AttackEvent" adds 11.
    void OnAnimationEvent(const AnimationEventData& e) override { heard += static_cast<long>(e.stringParameter.size()); }
    long heard = 0;
};

// A "hero" sheet with the actor clips, in a temporary art folder.
std::filesystem::path WriteArt() {
    const auto folder = std::filesystem::temp_directory_path() / "herobase-anim-bench";
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, int>> clips = {{"idle", 4}, {"walk", 6}, {"attack", 5}, {"death", 5}};
    nlohmann::json doc = {{"texture", "hero.png"}, {"pixelsPerUnit", 16}};
    // Runs on across the clips, so all frames lie in one row: idle takes columns 0 to 3, walk 4 to
    // 9, attack 10 to 14 and death 15 to 19. The first attack frame therefore starts at pixel 40.
    int column = 0;
    for (const auto& [name, frames] : clips) {
        nlohmann::json clip = {{"name", name}, {"frameRate", 10}, {"loop", name == "idle" || name == "walk"}};
        for (int f = 0; f < frames; ++f, ++column) {
            const std::string sprite = name + "/" + std::to_string(f);
            doc["sprites"].push_back({{"name", sprite}, {"rect", {column * 4, 0, 4, 4}}, {"pivot", {0.5, 0}}});
            clip["frames"].push_back(sprite);
        }
        // At 10 frames a second, 0.3 seconds is where the fourth of the five attack frames begins.
        if (name == "attack") clip["events"] = {{{"time", 0.3}, {"function", "Event"}, {"string", "AttackEvent"}}};
        doc["clips"].push_back(clip);
    }
    // 20 columns make a texture of 80 by 4, which is 20 * 16 = 320 pixels.
    Texture("hero", column * 4, 4, std::vector<std::uint32_t>(static_cast<std::size_t>(column) * 16, 0xffffffffu))
        .SavePng(folder / "hero.png");
    std::ofstream(folder / "hero.json") << doc.dump();
    return folder;
}

struct AnimatedScene {
    // Members are initialised in the order they are declared, so `sprites` must stay above
    // `system`, which is built from it.
    AnimatedScene() : sprites(WriteArt()), system(Resources::DataFolder() / "animations", sprites) {
        // The scene and the system come first because the actors below are created without naming
        // either.
        scene.MakeActive();
        system.MakeCurrent();
        const auto controller = system.Controllers().Get("actor");
        for (int i = 0; i < Actors; ++i) {
            GameObject* object = GameObject::Create("actor");
            object->AddComponent<SpriteRenderer>();
            Animator* animator = object->AddComponent<Animator>();
            animator->SetController(controller);
            object->AddComponent<Listener>();
            animators.push_back(animator);
        }
    }
    // A third walk, a third attack on and off, the rest idle.
    void Drive(int frame) {
        for (int i = 0; i < Actors; ++i) {
            // Written again in every frame although the value stays 1, so the cost of setting a
            // parameter is part of the measurement.
            if (i % 3 == 0) animators[static_cast<std::size_t>(i)]->SetFloat(speedHash, 1);
            // Adding i staggers the attacks: actor 1 triggers in frames 39 and 79, actor 4 in 36
            // and 76. Of the 667 attackers, 16 or 17 start in any one frame.
            if (i % 3 == 1 && (frame + i) % 40 == 0) animators[static_cast<std::size_t>(i)]->SetTrigger(attackHash);
        }
    }

    Scene scene;
    SpriteLibrary sprites;
    AnimationSystem system;
    std::vector<Animator*> animators;
    // Hashed once, so that the timed loop does no string hashing.
    const int speedHash = Animator::StringToHash("Speed");
    const int attackHash = Animator::StringToHash("Attack");
};

void BM_AnimationStep2000Actors(benchmark::State& state) {
    // Built before the loop, so writing the art and creating the actors are not timed.
    AnimatedScene world;
    int frame = 0;
    for (auto _ : state) {
        world.Drive(frame++);
        world.system.Step(Frame, Frame);
    }
    state.SetItemsProcessed(state.iterations() * Actors);
}
BENCHMARK(BM_AnimationStep2000Actors);

// Reference for the run above: advancing a time and picking the frame of each actor's clip.
void BM_PlainFramePick2000Actors(benchmark::State& state) {
    AnimatedScene world;
    const auto clip = world.system.Clips().Find("hero/walk");
    std::vector<double> times(Actors, 0);
    std::vector<SpriteRenderer*> renderers;
    // Collected beforehand to keep the component lookup out of the timing. The animation system is
    // never stepped in this run.
    for (Animator* a : world.animators) renderers.push_back(a->GetComponent<SpriteRenderer>());
    for (auto _ : state) {
        for (int i = 0; i < Actors; ++i) {
            times[static_cast<std::size_t>(i)] += Frame;
            const auto& sprite = clip->FrameAt(times[static_cast<std::size_t>(i)]);
            // All times advance together, and the clip changes frame about every sixth step (60
            // steps against 10 frames a second), so most steps end at this comparison.
            if (renderers[static_cast<std::size_t>(i)]->GetSprite() != sprite) renderers[static_cast<std::size_t>(i)]->SetSprite(sprite);
        }
    }
    state.SetItemsProcessed(state.iterations() * Actors);
}
BENCHMARK(BM_PlainFramePick2000Actors);
}  // namespace
