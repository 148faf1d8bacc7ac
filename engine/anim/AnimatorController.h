#pragma once
// An animation graph: parameters, layers of states that play clips, and the transitions between
// them. Controllers are read from JSON (data/animations/<name>.json, see AnimatorControllerLibrary)
// and shared, read-only, by every Animator that plays them; the per-object state (current state,
// time, parameter values) lives in the Animator.
//
//   { "parameters": [ { "name": "Speed", "type": "float", "default": 0 },
//                     { "name": "Attack", "type": "trigger" } ],        // float, int, bool, trigger
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "hero/idle",
//                     "speed": 1, "speedParameter": "SomeFloat", "loop": true,   // all optional
//                     "transitions": [ { "to": "Attack", "conditions": [ { "parameter": "Attack" } ] },
//                                      { "to": "Walk", "conditions": [
//                                          { "parameter": "Speed", "mode": "greater", "threshold": 0.5 } ] } ] },
//                   { "name": "Attack", "clip": "hero/attack",
//                     "transitions": [ { "to": "Idle", "exitTime": 1 } ] } ],
//       "anyState": [ { "to": "Die", "conditions": [ { "parameter": "Die" } ], "canTransitionToSelf": false } ] } ] }
//
// Condition modes: "true" (a set trigger or a true bool; the default for both), "false" (a false
// bool), "greater", "less", "equals", "notEqual" (floats and ints, against "threshold"). A
// transition with "exitTime" (a fraction of the state's normalized time; "hasExitTime": true
// alone means 1) waits for that moment as well as for its conditions. Sprite animation does not
// blend, so a "duration" can only be 0. A state without a clip lasts one second and draws nothing.
//
// Each update, a layer takes the first transition whose conditions hold: the any-state
// transitions in list order, then the current state's in list order. The triggers that transition
// tests are used up; other triggers stay set until a transition uses them or they are reset.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

class AnimationClipLibrary;

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be null
    float speed = 1;
    int speedParameter = -1;  // index of a float parameter that multiplies the speed, or -1
    std::optional<bool> loopOverride;
    std::vector<AnimatorTransition> transitions;

    // Seconds at speed 1.
    float Length() const { return clip ? clip->length : 1.f; }
    bool Loop() const { return loopOverride.value_or(clip ? clip->loop : true); }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;
};

class AnimatorController {
public:
    // Reads a controller; clips are looked up in `clips`. Throws AnimationDataError naming `file`
    // and the field for bad JSON shapes and for unknown clips, states and parameters.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc, std::string name,
                                                              const std::string& file, const AnimationClipLibrary& clips);
    // The base's graph with other clips for some of its states (by state name, on every layer that
    // has that state); a state name the base does not have throws AnimationDataError naming `file`.
    static std::shared_ptr<const AnimatorController> Override(
        const AnimatorController& base, std::string name, const std::string& file,
        const std::map<std::string, std::shared_ptr<const AnimationClip>>& clipsByState);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    // Every clip the states play, each once: layer by layer, states in their order.
    const std::vector<std::shared_ptr<const AnimationClip>>& AnimationClips() const { return _clips; }

    // -1 when there is none.
    int ParameterIndex(int hash) const;
    int StateIndex(int layer, int nameHash) const;

private:
    void CollectClips();

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
};
