/*
 * Plays a controller's state graph on a game object and shows the resulting sprite. On each
 * Advance every layer moves its clip time on, fires the events passed, then takes at most one
 * ready transition; after the layers ShowFrame picks the sprite. Parameters set by game code sit
 * in one array that all layers read. Event receivers run in the middle of this and may switch
 * state, swap the controller or disable the animator, so the code checks after each event whether
 * it may go on. The animation system drives Advance while the animator is registered, from
 * OnEnable to OnDisable.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationDataError.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Times summed from many float frames land a hair short of a keyed moment; this much clip time
// (seconds, or normalized time for exit times) still counts as reaching it.
constexpr double Epsilon = 1e-5;

// Numbers rise with creation, and the animation system sorts by them to update animators in the
// order they were created.
std::uint64_t NextSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() : _sequence(NextSequence()) {}

// _system is set only while registered, and a system that is destroyed first clears it, so either
// of the two may go first.
Animator::~Animator() {
    if (_system) _system->Remove(*this);
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: fixed constants, so the same name gives the same hash on every run and machine.
    std::uint32_t h = 2166136261u;
    // Taken as unsigned char so that bytes above 127 are not sign-extended, which would change the
    // hash where char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The new controller must be in place before ResetPlayback, which sizes the layers and values from
// it. Clearing _warned lets a bad hash be logged once more for the new controller. With a null
// controller the playback is emptied and the sprite last shown stays.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _warned.clear();
    ResetPlayback();
    if (IsActiveAndEnabled()) ShowFrame();
}

// Rebuilds _layers and _values so that entry i belongs to layer i and parameter i of the
// controller. The other methods index them with the controller's indices and no further check, so
// they must be rebuilt whenever _controller changes.
void Animator::ResetPlayback() {
    _layers.clear();
    _values.clear();
    _baseStateHash = 0;
    if (!_controller) return;
    for (const AnimatorLayer& layer : _controller->Layers()) {
        LayerPlayback p;
        p.state = layer.defaultState;
        _layers.push_back(p);
    }
    for (const AnimatorParameter& p : _controller->Parameters()) {
        ParameterValue v;
        v.floatValue = p.defaultFloat;
        v.intValue = p.defaultInt;
        // Triggers share boolValue with bools but start unset, whatever the default says.
        v.boolValue = p.type == AnimatorParameterType::Bool && p.defaultBool;
        _values.push_back(v);
    }
    NoteBaseState();
}

// Keeps the base layer's state hash at hand for CurrentStateHash, so it must run after every
// change of layer 0's state.
void Animator::NoteBaseState() {
    _baseStateHash = _layers.empty() ? 0 : _controller->Layers().front().states[static_cast<std::size_t>(_layers.front().state)].nameHash;
}

// Gives the index of a parameter, or -1 when it is missing or of another type, which setters treat
// as nothing to do and getters as zero or false. A hash is warned about once per controller, so a
// call repeated every frame does not flood the log. triggerOrBool lets GetBool read a trigger too,
// while SetBool accepts bools only.
int Animator::Find(int hash, AnimatorParameterType type, bool triggerOrBool) const {
    if (!_controller) return -1;
    const int index = _controller->ParameterIndex(hash);
    const bool fits = index >= 0 && (_controller->Parameters()[static_cast<std::size_t>(index)].type == type ||
                                     (triggerOrBool && _controller->Parameters()[static_cast<std::size_t>(index)].type ==
                                                           AnimatorParameterType::Trigger));
    if (fits) return index;
    if (std::find(_warned.begin(), _warned.end(), hash) == _warned.end()) {
        _warned.push_back(hash);
        const std::string where = "animator of " + gameObject().Name() + " (controller " + _controller->Name() + "): ";
        if (index < 0)
            Log::Warning(where + "no parameter with hash " + std::to_string(hash));
        else
        {
            const AnimatorParameter& p = _controller->Parameters()[static_cast<std::size_t>(index)];
            Log::Warning(where + "parameter \"" + p.name + "\" is a" + (p.type == AnimatorParameterType::Int ? "n " : " ") +
                         ParameterTypeName(p.type) + ", not a" + (type == AnimatorParameterType::Int ? "n " : " ") + ParameterTypeName(type));
        }
    }
    return -1;
}

void Animator::SetTrigger(int hash) {
    if (int i = Find(hash, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)].boolValue = true;
}
void Animator::ResetTrigger(int hash) {
    if (int i = Find(hash, AnimatorParameterType::Trigger); i >= 0) _values[static_cast<std::size_t>(i)].boolValue = false;
}
void Animator::SetFloat(int hash, float value) {
    if (int i = Find(hash, AnimatorParameterType::Float); i >= 0) _values[static_cast<std::size_t>(i)].floatValue = value;
}
void Animator::SetInteger(int hash, int value) {
    if (int i = Find(hash, AnimatorParameterType::Int); i >= 0) _values[static_cast<std::size_t>(i)].intValue = value;
}
void Animator::SetBool(int hash, bool value) {
    if (int i = Find(hash, AnimatorParameterType::Bool); i >= 0) _values[static_cast<std::size_t>(i)].boolValue = value;
}
float Animator::GetFloat(int hash) const {
    const int i = Find(hash, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].floatValue : 0.f;
}
int Animator::GetInteger(int hash) const {
    const int i = Find(hash, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].intValue : 0;
}
bool Animator::GetBool(int hash) const {
    const int i = Find(hash, AnimatorParameterType::Bool, true);
    return i >= 0 && _values[static_cast<std::size_t>(i)].boolValue;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || layer < 0 || layer >= LayerCount()) return info;
    const LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    info.shortNameHash = state.nameHash;
    info.name = state.name;
    info.length = state.Length();
    // Not wrapped, because the layer's time keeps growing: 1.25 s into a 0.5 s state gives 2.5,
    // the middle of the third pass when it loops.
    info.normalizedTime = static_cast<float>(p.time / state.Length());
    info.speed = StateSpeed(state);
    info.loop = state.Loop();
    return info;
}

int Animator::CurrentStateHash(int layer) const {
    // The stored hash is 0 without a controller, so the base layer needs no checks here.
    if (layer == 0) return _baseStateHash;
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0;
    const int state = _layers[static_cast<std::size_t>(layer)].state;
    return _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].nameHash;
}

// The pointer is borrowed from the controller's state, so it must not be kept past the controller.
// It is null for a state without a clip.
const AnimationClip* Animator::GetCurrentClip(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return nullptr;
    const LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    return _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)].clip.get();
}

const std::vector<std::shared_ptr<const AnimationClip>>& Animator::AnimationClips() const {
    // A static empty list, since the method returns a reference and needs something that outlives
    // the call.
    static const std::vector<std::shared_ptr<const AnimationClip>> none;
    return _controller ? _controller->AnimationClips() : none;
}

// Restarts the state from 0 even when it is already the current one. The frame changes at once,
// but events keyed at the start wait for the next Advance, which finds the entered flag set.
bool Animator::Play(int stateHash, int layer) {
    const int state = _controller ? _controller->StateIndex(layer, stateHash) : -1;
    if (state < 0) {
        Log::Warning("animator of " + gameObject().Name() + ": no state with hash " + std::to_string(stateHash) + " on layer " +
                     std::to_string(layer));
        return false;
    }
    Enter(layer, state);
    if (IsActiveAndEnabled()) ShowFrame();
    return true;
}

void Animator::Enter(int layer, int state) {
    LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    p.state = state;
    p.time = 0;
    p.entered = true;
    // Tells a running FireEvents that the state was entered anew, which the state index alone
    // would not show when a state is restarted.
    ++p.epoch;
    if (layer == 0) NoteBaseState();
}

// The state's own speed times its speed parameter, if it has one: 2 with a parameter of 0.5 gives
// 1. The result may be negative; AdvanceLayer treats that as 0.
float Animator::StateSpeed(const AnimatorState& state) const {
    float speed = state.speed;
    if (state.speedParameter >= 0) speed *= _values[static_cast<std::size_t>(state.speedParameter)].floatValue;
    return speed;
}

void Animator::Advance(float deltaTime) {
    if (!_controller) return;
    // Held here: a receiver may swap the controller while its events are heard.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // Playback never runs backwards. This speed and the state's speed are each held at 0 or above
    // on their own, so two negative ones cannot multiply into forward motion.
    const double dt = static_cast<double>(deltaTime) * std::max(_speed, 0.f);
    for (int layer = 0; layer < static_cast<int>(controller->Layers().size()); ++layer) {
        AdvanceLayer(*controller, layer, dt);
        // A swapped controller or a disabled animator ends the whole update, as the remaining
        // layers no longer match this graph. A receiver that only switched state ends that layer's
        // turn, and the next layers still advance.
        if (_controller != controller || !IsActiveAndEnabled()) return;
    }
    ShowFrame();
}

bool Animator::AdvanceLayer(const AnimatorController& controller, int layer, double deltaTime) {
    LayerPlayback& p = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = controller.Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    const double from = p.time;
    const double to = from + deltaTime * std::max(StateSpeed(state), 0.f);
    const bool entered = p.entered;
    // Time and flag are stored before the events fire. A receiver may call Play, which sets them
    // for its new state, and writing them afterwards would undo that.
    p.time = to;
    p.entered = false;
    if (!FireEvents(controller, layer, from, to, entered)) return false;

    // At most one transition per layer and update, and the new state starts at 0: time by which
    // the update overshot an exit moment is not carried over.
    const int next = ChooseTransition(controller, layer, from, to, entered);
    if (next < 0) return true;
    Enter(layer, next);
    // The start events of the new state fire right below, so the flag is cleared to keep the next
    // update from firing them again.
    _layers[static_cast<std::size_t>(layer)].entered = false;
    return FireEvents(controller, layer, 0, 0, true);
}

// Fires the clip's events after `from` up to and including `to`, and with includeStart those at
// `from` as well. Returns false when a receiver changed what is playing, and the caller must then
// leave the layer alone.
bool Animator::FireEvents(const AnimatorController& controller, int layer, double from, double to, bool includeStart) {
    const std::uint32_t epoch = _layers[static_cast<std::size_t>(layer)].epoch;
    const AnimatorState& state = controller.Layers()[static_cast<std::size_t>(layer)]
                                     .states[static_cast<std::size_t>(_layers[static_cast<std::size_t>(layer)].state)];
    if (!state.clip || state.clip->events.empty()) return true;
    const AnimationClip& clip = *state.clip;
    const double length = clip.length;
    const bool loop = state.Loop();
    // The passes of the clip this update touches; a moment t of pass k comes at k × length + t.
    const long first = loop ? std::max(0L, static_cast<long>(std::floor(from / length)) - 1) : 0;
    // For a looping 0.5 s clip with an event at 0.1, an update from 0.45 to 0.65 gives passes 0
    // and 1; the event falls at 0.1 and 0.6, and only 0.6 fires. A clip that does not loop has
    // pass 0 alone, so its events fire once although the time runs on.
    const long last = loop ? static_cast<long>(std::floor((to + Epsilon) / length)) : 0;
    for (long pass = first; pass <= last; ++pass) {
        for (const AnimationEventData& e : clip.events) {
            const double at = static_cast<double>(pass) * length + e.time;
            // Epsilon is added at both ends, so an event fired slightly early by one update is not
            // fired again by the next, whose `from` is this `to`.
            const bool after = includeStart ? at >= from : at > from + Epsilon;
            if (!after || at > to + Epsilon) continue;
            Deliver(e);
            if (_controller.get() != &controller || !IsActiveAndEnabled() ||
                _layers[static_cast<std::size_t>(layer)].epoch != epoch)
                return false;
        }
    }
    return true;
}

void Animator::Deliver(const AnimationEventData& e) {
    GameObject& object = gameObject();
    // By index: a receiver may add components while it hears the event.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        // Checked right before each call, so a receiver that an earlier one disabled or destroyed
        // does not hear the event.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
        if (!receiver) continue;
        try {
            receiver->OnAnimationEvent(e);
        } catch (const std::exception& error) {
            Log::Exception(error, "animation event \"" + e.functionName + "\" (" + e.stringParameter + ") on " + object.Name());
        }
    }
}

// Gives the destination of the first ready transition, or -1. Any-state transitions come before
// the state's own, and within a list the order decides.
int Animator::ChooseTransition(const AnimatorController& controller, int layer, double from, double to, bool entered) {
    const AnimatorLayer& graph = controller.Layers()[static_cast<std::size_t>(layer)];
    const int current = _layers[static_cast<std::size_t>(layer)].state;
    const AnimatorState& state = graph.states[static_cast<std::size_t>(current)];
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : graph.anyStateTransitions) {
        // Without this a condition that stays true would restart the current state on every
        // update.
        if (t.destination == current && !t.canTransitionToSelf) continue;
        if (Ready(t, state, from, to, entered)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const AnimatorTransition& t : state.transitions)
            if (Ready(t, state, from, to, entered)) {
                chosen = &t;
                break;
            }
    if (!chosen) return -1;
    // Only the chosen transition uses up its triggers; others stay set until a transition takes
    // them or ResetTrigger clears them. Since layers share the values, a trigger taken by one
    // layer is gone for the layers after it.
    for (const AnimatorCondition& c : chosen->conditions)
        if (controller.Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            _values[static_cast<std::size_t>(c.parameter)].boolValue = false;
    return chosen->destination;
}

// The exit time, if any, must be reached and all conditions must hold. With neither, the
// transition is ready at once.
bool Animator::Ready(const AnimatorTransition& t, const AnimatorState& state, double from, double to, bool entered) const {
    if (t.hasExitTime) {
        const double length = state.Length();
        const double nFrom = from / length;
        const double nTo = to / length;
        const double exit = t.exitTime;
        // Here the exit time is a threshold that stays reached: with an exit time of 2 a looping
        // state is free to leave at any update after two passes.
        if (!state.Loop() || exit >= 1) {
            if (nTo + Epsilon < exit) return false;
        } else {
            // A looping state offers a fractional exit time once per pass: the moment must have
            // been passed in this update.
            const double passTo = std::floor(nTo + Epsilon - exit);
            // With exit time 0.75, going from 0.7 to 0.8 gives passes -1 and 0, so the moment was
            // passed; from 0.8 to 0.9 gives 0 and 0, and the transition waits for 1.75 even if its
            // conditions come true now. On entry -1 is used so that an exit time of 0 counts in
            // the first update.
            const double passFrom = entered ? -1 : std::floor(nFrom + Epsilon - exit);
            if (!(passTo > passFrom && passTo >= 0)) return false;
        }
    }
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = _values[static_cast<std::size_t>(c.parameter)];
        const bool isInt = _controller->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float value = isInt ? static_cast<float>(v.intValue) : v.floatValue;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.boolValue; break;
        case AnimatorConditionMode::IfNot: holds = !v.boolValue; break;
        case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
        case AnimatorConditionMode::Less: holds = value < c.threshold; break;
        // Ints are compared as ints with the threshold's fraction cut off, floats exactly.
        case AnimatorConditionMode::Equals: holds = isInt ? v.intValue == static_cast<int>(c.threshold) : value == c.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = isInt ? v.intValue != static_cast<int>(c.threshold) : value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// The last layer whose state has a clip decides the sprite, and layers without one let those
// before it show through.
void Animator::ShowFrame() {
    if (!_controller) return;
    const std::shared_ptr<const Sprite>* frame = nullptr;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const AnimatorState& state = _controller->Layers()[layer].states[static_cast<std::size_t>(_layers[layer].state)];
        if (!state.clip) continue;
        frame = &state.clip->FrameAt(_layers[layer].time, state.Loop());
    }
    if (!frame) return;
    // The handle is resolved once: every shown animator passes here every frame.
    SpriteRenderer* renderer = _renderer.Get();
    // Looked up again while the handle is empty, so a renderer added after Awake or replacing a
    // destroyed one is found.
    if (!renderer) {
        _renderer = GetComponent<SpriteRenderer>();
        renderer = _renderer.Get();
    }
    if (renderer && renderer->GetSprite() != *frame) renderer->SetSprite(*frame);
}

namespace {
void ReadUpdateMode(const Field& field, const nlohmann::json& value, AnimatorUpdateMode& mode, TemplateReader&) {
    const std::string name = field.ValueAs<std::string>(value);
    if (name == "normal")
        mode = AnimatorUpdateMode::Normal;
    else if (name == "unscaled")
        mode = AnimatorUpdateMode::UnscaledTime;
    else
        throw field.Error("\"" + name + "\" is neither \"normal\" nor \"unscaled\"");
}
}  // namespace

// One table is shared by all animators. "controller" is listed without a member because ReadFields
// loads it itself, and the names in updateModes must match those ReadUpdateMode accepts.
const FieldTable& Animator::Fields() const {
    static constexpr const char* updateModes[] = {"normal", "unscaled"};
    static const FieldTable table{
        Field::Of<&Animator::_speed>("speed"), Field::Of<&Animator::_keepStateOnDisable>("keepStateOnDisable"),
        Field::With<&Animator::_updateMode, ReadUpdateMode>("updateMode", FieldKind::Choice, updateModes),
        Field::Listed("controller", FieldKind::Text)};
    return table;
}

void Animator::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    std::string name;
    if (Fields::Read(fields, "controller", name)) {
        // The controller comes from the current system's library, so a system must be current
        // before a template naming one is read. Loading errors are rethrown as FieldError to name
        // the field.
        AnimationSystem* system = AnimationSystem::Current();
        if (!system) throw FieldError("field \"controller\": no animation system is running to load \"" + name + "\"");
        try {
            SetController(system->Controllers().Get(name));
        } catch (const AnimationDataError& e) {
            throw FieldError(std::string("field \"controller\": ") + e.what());
        }
    }
}

void Animator::Awake() { _renderer = GetComponent<SpriteRenderer>(); }

// Registers with the system current at this moment; without one the animator shows its frame but
// is not stepped. The frame is set here so that the right sprite is up before the first Step.
void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current(); system && !_system) system->Add(*this);
    ShowFrame();
}

void Animator::OnDisable() {
    if (_system) _system->Remove(*this);
    // Resets parameters as well as states. With _keepStateOnDisable set, both stay and playback
    // goes on from the same time when enabled again.
    if (!_keepStateOnDisable) ResetPlayback();
}
