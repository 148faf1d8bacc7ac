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
    for (const std::vector<Entry>* list : {&_animators, &_joining})
        for (const Entry& e : *list)
            if (Animator* a = e.animator.Get()) {
                if (a->_system == this) a->_system = nullptr;
                if (a->_listedIn == this) a->_listedIn = nullptr;
            }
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
    animator._system = this;
    if (animator._listedIn == this) return;  // left and came back before the merge
    animator._listedIn = this;
    _joining.push_back(Entry{animator._sequence, Ref<Animator>(&animator)});
}

void AnimationSystem::Remove(Animator& animator) {
    animator._system = nullptr;
    _left = true;
}

void AnimationSystem::Merge() {
    if (_joining.empty() && !_left) return;
    _left = false;
    // Whether the entry's animator is still registered here; one that left is let go.
    auto stays = [this](const Entry& e) {
        Animator* a = e.animator.Get();
        if (!a) return false;
        if (a->_system == this) return true;
        if (a->_listedIn == this) a->_listedIn = nullptr;
        return false;
    };
    auto bySequence = [](const Entry& x, const Entry& y) { return x.sequence < y.sequence; };
    std::erase_if(_joining, [&](const Entry& e) { return !stays(e); });
    std::sort(_joining.begin(), _joining.end(), bySequence);
    _merged.clear();
    std::size_t j = 0;
    for (const Entry& e : _animators) {
        if (!stays(e)) continue;
        while (j < _joining.size() && _joining[j].sequence < e.sequence) _merged.push_back(_joining[j++]);
        _merged.push_back(e);
    }
    while (j < _joining.size()) _merged.push_back(_joining[j++]);
    _joining.clear();
    _animators.swap(_merged);
}

std::size_t AnimationSystem::AnimatorCount() const {
    std::size_t count = 0;
    for (const std::vector<Entry>* list : {&_animators, &_joining})
        for (const Entry& e : *list)
            if (const Animator* a = e.animator.Get(); a && a->_system == this) ++count;
    return count;
}

void AnimationSystem::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    // The list is walked in place, not copied: event receivers may enable, disable or destroy
    // animators during the step, but that only marks them (Add, Remove) or empties their handle,
    // and the list itself changes only in Merge. Animators enabled meanwhile start with the next
    // step. A step started from inside a step (by a receiver) walks the same list unmerged.
    if (!_inStep) Merge();
    const bool outer = !_inStep;
    _inStep = true;
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        Animator* animator = _animators[i].animator.Get();
        if (!animator || animator->_system != this || animator->IsDestroyed() || !animator->IsActiveAndEnabled()) continue;
        try {
            animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
        } catch (const std::exception& error) {
            Log::Exception(error, "animator of " + animator->gameObject().Name());
        }
    }
    if (outer) _inStep = false;
}
