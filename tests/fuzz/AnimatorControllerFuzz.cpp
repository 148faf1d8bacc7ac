// Fuzz target: any bytes given as an animation controller either load or are refused with a
// clean error naming the file, and a controller that loads can be played: parameters set,
// triggers fired and many updates run without a crash.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationDataError.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    static const AnimationClipLibrary noClips;
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = AnimatorController::FromJson(doc, "fuzz", "fuzz.json", noClips);
    } catch (const AnimationDataError&) {
        return 0;  // refused, as most inputs are
    }
    static const SpriteLibrary noSprites;
    AnimationSystem system("/nonexistent-fuzz-folder", noSprites);
    system.MakeCurrent();
    Scene scene;
    scene.MakeActive();
    Animator* animator = GameObject::Create("actor")->AddComponent<Animator>();
    animator->SetController(controller);
    // Play every parameter in turn, with a value drawn from the input, over updates of several sizes.
    std::size_t at = 0;
    for (int step = 0; step < 64; ++step) {
        const std::uint8_t byte = size ? data[at++ % size] : 0;
        for (const AnimatorParameter& parameter : controller->Parameters()) {
            animator->SetFloat(parameter.name, static_cast<float>(byte) / 16.f - 4.f);
            animator->SetInteger(parameter.name, byte % 5);
            animator->SetBool(parameter.name, byte & 1);
            if (byte & 2) animator->SetTrigger(parameter.name);
        }
        animator->SetSpeed(static_cast<float>(byte % 7) / 2.f);
        system.Step(0.005f + static_cast<float>(byte) / 100.f, 0.016f);
        animator->GetCurrentStateInfo(0);
    }
    scene.Clear();
    return 0;
}
