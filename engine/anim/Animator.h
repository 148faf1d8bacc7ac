#pragma once
// Plays an AnimatorController on its object: keeps the parameter values and, per layer, the
// current state and its time; each update (AnimationSystem::Step, or Advance directly) advances
// the time, fires the keyed clip events that were passed, takes at most one transition per layer,
// and shows the current frame through the SpriteRenderer on the same object (the last layer whose
// state has a clip decides the frame). The game reads layer 0.
//
// Time: each update adds dt × speed × the state's speed (× its speed parameter, when it has one)
// seconds of clip time; speeds below 0 count as 0. An event keyed at clip time t therefore fires
// t / (speed × state speed) seconds after its state started, once per pass (every loop of a
// looping clip), in time order, several in one update when they were passed; events at time 0
// fire when the state starts. Events reach every enabled IAnimationEventReceiver on the same
// object; a receiver that throws is logged and the others still hear it. A receiver may change
// the state or disable the animator: the events of the state it left are then not fired further.
//
// Disabling: unless KeepAnimatorControllerStateOnDisable, the animator goes back to the default
// states and the parameters to their defaults (triggers cleared); with it, it resumes where it was.
//
// Unknown parameter names and parameters of another type are ignored with one warning each.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationSystem;
class SpriteRenderer;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// A snapshot of a layer's current state. `name` points into the controller: read it before the
// animator's controller changes.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    std::string_view name;
    // Passes of the clip since the state started: the fraction is the place in the clip, the
    // whole part counts finished loops (a finished clip that does not loop goes on above 1).
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip at speed 1
    float speed = 1;   // the state's own speed, with its speed parameter
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // A stable 32-bit hash of a state or parameter name, the same in every run.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Starts the controller from its default states and parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    bool KeepAnimatorControllerStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepAnimatorControllerStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // Also whether a trigger is set.
    bool GetBool(int hash) const;
    bool HasParameter(int hash) const { return _controller && _controller->ParameterIndex(hash) >= 0; }

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // GetCurrentStateInfo(layer).shortNameHash without the rest of the snapshot: asked by every
    // actor several times a frame.
    int CurrentStateHash(int layer = 0) const;
    // The clip of the layer's current state, or nullptr.
    const AnimationClip* GetCurrentClip(int layer = 0) const;
    // Every clip of the controller (AnimatorController::AnimationClips); empty without one.
    const std::vector<std::shared_ptr<const AnimationClip>>& AnimationClips() const;

    // Switches the layer to the state at its start, now; its time-0 events fire on the next
    // update. Returns false (and logs a warning) when the layer has no such state.
    bool Play(std::string_view stateName, int layer = 0) { return Play(StringToHash(stateName), layer); }
    bool Play(int stateHash, int layer = 0);

    // Runs one update of `deltaTime` seconds (already chosen for the update mode).
    void Advance(float deltaTime);

    // Template fields: "controller" (a controller name of the running AnimationSystem's library),
    // "speed", "updateMode" ("normal" or "unscaled"), "keepStateOnDisable".
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct LayerPlayback {
        int state = 0;
        double time = 0;     // seconds of clip time since the state started (not wrapped)
        bool entered = true;  // the state's time-0 events are still due
        std::uint32_t epoch = 0;  // counts state changes, so that events stop when a receiver switches
    };
    struct ParameterValue {
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };

    void ResetPlayback();
    void Enter(int layer, int state);
    // Keeps _baseStateHash in step with layer 0's state.
    void NoteBaseState();
    // False when the layer's state changed or the animator stopped while the events were heard.
    bool AdvanceLayer(const AnimatorController& controller, int layer, double deltaTime);
    bool FireEvents(const AnimatorController& controller, int layer, double from, double to, bool includeStart);
    void Deliver(const AnimationEventData& e);
    int ChooseTransition(const AnimatorController& controller, int layer, double from, double to, bool entered);
    bool Ready(const AnimatorTransition& t, const AnimatorState& state, double from, double to, bool entered) const;
    float StateSpeed(const AnimatorState& state) const;
    void ShowFrame();
    // The parameter's index when it exists with that type; otherwise warns once and returns -1.
    int Find(int hash, AnimatorParameterType type, bool triggerOrBool = false) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerPlayback> _layers;
    int _baseStateHash = 0;  // the hash of layer 0's current state (0 without one)
    std::vector<ParameterValue> _values;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepStateOnDisable = false;
    Ref<SpriteRenderer> _renderer;
    mutable std::vector<int> _warned;  // hashes already warned about
    AnimationSystem* _system = nullptr;  // where it is registered while enabled
    AnimationSystem* _listedIn = nullptr;  // whose list holds it (until that list's next merge)
    std::uint64_t _sequence;             // creation order, for the system's update order
};
