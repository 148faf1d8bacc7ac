#pragma once
// Updates the animators: every enabled Animator of an active object, once per Step, in the order
// the animators were created, each with the frame time of its update mode. It also owns the
// clip library (from the sprite sheets) and the controller library (data/animations) that
// animators load their controllers from. The engine steps it after the waiting routines.
//
// Animators register with the current system when they are enabled, so make the system current
// before the scene's content is enabled.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class Animator;
class AnimationClipLibrary;
class AnimatorControllerLibrary;
class SpriteLibrary;

class AnimationSystem {
public:
    // Controllers from Resources::DataFolder()/animations, clips from SpriteLibrary::Default(),
    // both read on first use.
    AnimationSystem();
    // Controllers from `controllerFolder`, clips from the sheets of `sprites` (which must outlive
    // the first use of Controllers()).
    AnimationSystem(std::filesystem::path controllerFolder, const SpriteLibrary& sprites);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The engine's system, or nullptr (tests make their own current).
    static AnimationSystem* Current() { return _current; }
    void MakeCurrent() { _current = this; }

    // Makes "Animator" known to templates. Calling again changes nothing.
    static void RegisterComponents();

    void Step(float scaledDeltaTime, float unscaledDeltaTime);

    // Throw AnimationDataError when a sheet's clips are malformed.
    const AnimationClipLibrary& Clips();
    AnimatorControllerLibrary& Controllers();

    // The animators registered now.
    std::size_t AnimatorCount() const;

private:
    friend class Animator;
    struct Entry {
        std::uint64_t sequence;
        Ref<Animator> animator;
    };
    // Registering and leaving cost nothing at once (a culled crowd leaves all at once): the
    // next step merges the newcomers in and drops those that left.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Merge();

    std::filesystem::path _controllerFolder;
    const SpriteLibrary* _sprites = nullptr;  // null: the default library
    std::unique_ptr<AnimationClipLibrary> _clips;
    std::unique_ptr<AnimatorControllerLibrary> _controllers;
    std::vector<Entry> _animators;      // by creation order, with those that left since the last merge
    std::vector<Entry> _joining;        // registered since the last merge
    std::vector<Entry> _merged;         // kept to avoid allocating
    bool _left = false;                 // whether one left since the last merge
    bool _inStep = false;               // a step is walking _animators, which must not be merged now
    static inline AnimationSystem* _current = nullptr;
};
