#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"

AnimationSystem::AnimationSystem() : _controllerFolder(Resources::DataFolder() / "animations") {}

AnimationSystem::AnimationSystem(std::filesystem::path controllerFolder, const SpriteLibrary& sprites)
    : _controllerFolder(std::move(controllerFolder)), _sprites(&sprites) {}

AnimationSystem::~AnimationSystem() {
    for (Entry& e : _animators)
        if (Animator* a = e.animator.Get()) a->_system = nullptr;
    if (_current == this) _current = nullptr;
}

void AnimationSystem::RegisterComponents() { ComponentRegistry::Register<Animator>("Animator"); }

const AnimationClipLibrary& AnimationSystem::Clips() {
    if (!_clips) _clips = std::make_unique<AnimationClipLibrary>(_sprites ? *_sprites : SpriteLibrary::Default());
    return *_clips;
}

AnimatorControllerLibrary& AnimationSystem::Controllers() {
    if (!_controllers) _controllers = std::make_unique<AnimatorControllerLibrary>(_controllerFolder, Clips());
    return *_controllers;
}

void AnimationSystem::Add(Animator& animator) {
    auto at = std::lower_bound(_animators.begin(), _animators.end(), animator._sequence,
                               [](const Entry& e, std::uint64_t sequence) { return e.sequence < sequence; });
    _animators.insert(at, Entry{animator._sequence, Ref<Animator>(&animator)});
    animator._system = this;
}

void AnimationSystem::Remove(Animator& animator) {
    auto at = std::lower_bound(_animators.begin(), _animators.end(), animator._sequence,
                               [](const Entry& e, std::uint64_t sequence) { return e.sequence < sequence; });
    if (at != _animators.end() && at->sequence == animator._sequence) _animators.erase(at);
    animator._system = nullptr;
}

void AnimationSystem::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    // A copy: event receivers may enable, disable or destroy animators during the step. Animators
    // enabled meanwhile start with the next step.
    _stepping.clear();
    for (const Entry& e : _animators) _stepping.push_back(e.animator);
    for (const Ref<Animator>& ref : _stepping) {
        Animator* animator = ref.Get();
        if (!animator || animator->_system != this || animator->IsDestroyed() || !animator->IsActiveAndEnabled()) continue;
        try {
            animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
        } catch (const std::exception& error) {
            Log::Exception(error, "animator of " + animator->gameObject().Name());
        }
    }
}
