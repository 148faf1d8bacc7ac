/*
 * Turns a parsed JSON document into an animation graph that is not changed once handed out, and
 * derives variants of a graph with other clips. Names of parameters and states are resolved to
 * indices while reading, so parameters are parsed before layers, and within a layer the states
 * before the transitions that point at them. Bad data is reported by throwing an error that
 * carries the file and the path of the field, so a caller gets a complete controller or none. Both
 * ways of making a controller finish by rebuilding its clip list from its states. The lookups at
 * the end go by name hash and return an index or -1.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationDataError.h"
#include "engine/anim/Animator.h"

using nlohmann::json;

namespace {
// Reads fields of one controller file and names the file and the field in every error.
class Reader {
public:
    explicit Reader(const std::string& file) : _file(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw AnimationDataError(_file + ": " + field + ": " + what);
    }

    // Unknown keys are typing mistakes ("exitTme") that would otherwise be silently ignored.
    void Keys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        // Comes first because key() is valid only on an object's iterators, and because find() on
        // a non-object simply finds nothing, which would make a wrong shape look like absent
        // fields.
        if (!object.is_object()) Fail(where, "must be an object");
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
                Fail(Join(where, key), "unknown field");
        }
    }

    // Returns false and leaves `out` untouched when the key is absent or null, so the default the
    // caller put there stands. A value of the wrong type is an error, not a reason to use the
    // default.
    template <class T>
    bool Read(const json& object, const char* key, const std::string& where, T& out) const {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return false;
        // The JSON library's own exception knows neither file nor field, so it is replaced here by
        // one that names both and quotes the value.
        try {
            out = it->template get<T>();
        } catch (const json::exception&) {
            Fail(Join(where, key), "has the wrong type: " + it->dump());
        }
        return true;
    }

    // An explicit null counts as missing, because Read treats it as absent.
    template <class T>
    T Require(const json& object, const char* key, const std::string& where) const {
        T out{};
        if (!Read(object, key, where, out)) Fail(Join(where, key), "missing");
        return out;
    }

    // Returns a reference into the document, or to the shared empty array when an optional list is
    // absent, so callers can loop without a check. The array is static because a reference to a
    // local one would dangle. Unlike in Read, null is not taken as absent: it fails as not being a
    // list.
    const json& List(const json& object, const char* key, const std::string& where, bool required) const {
        static const json empty = json::array();
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(Join(where, key), "missing");
            return empty;
        }
        if (!it->is_array()) Fail(Join(where, key), "must be a list");
        return *it;
    }

    // Leaves out the dot at the top level: "" and "layers" give "layers", while "layers[0]" and
    // "name" give "layers[0].name".
    static std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
    // Builds the path of a list element with a zero-based index: "layers[0]", "states" and 2 give
    // "layers[0].states[2]".
    static std::string Item(const std::string& where, const char* key, std::size_t i) {
        return Join(where, key) + "[" + std::to_string(i) + "]";
    }

private:
    // Held by reference, so the string must outlive the reader.
    const std::string& _file;
};

// Matches the exact lower-case words; anything else fails with the list of accepted ones.
AnimatorParameterType ParseType(const Reader& r, const std::string& text, const std::string& field) {
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    r.Fail(field, "unknown parameter type \"" + text + "\" (float, int, bool or trigger)");
}

AnimatorConditionMode ParseMode(const Reader& r, const std::string& text, const std::string& field) {
    if (text == "true") return AnimatorConditionMode::If;
    if (text == "false") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    r.Fail(field, "unknown condition mode \"" + text + "\" (true, false, greater, less, equals or notEqual)");
}

// Whether a condition of this mode can test a parameter of this type.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    // A trigger can only be tested for being set, a bool for either value, and numbers only by
    // comparison. So "false" on a trigger and "true" on a float are both refused.
    switch (type) {
    case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool: return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
    case AnimatorParameterType::Int:
        return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    // Reached only by a value outside the enum; it gives every path a return.
    return false;
}

// Holds what the parsing steps of one file share: the error reporter, the clip library and the
// parameters that names are resolved against.
class ControllerParser {
public:
    ControllerParser(const std::string& file, const AnimationClipLibrary& clips) : _r(file), _clips(clips) {}

    void Parse(const json& doc, std::vector<AnimatorParameter>& parameters, std::vector<AnimatorLayer>& layers) {
        _r.Keys(doc, "", {"parameters", "layers"});
        const json& params = _r.List(doc, "parameters", "", false);
        // The new parameter is appended only after ParseParameter returns, so the duplicate check
        // sees the earlier entries and not the one being read.
        for (std::size_t i = 0; i < params.size(); ++i) parameters.push_back(ParseParameter(params[i], Reader::Item("", "parameters", i), parameters));
        // Must be set before any layer is parsed, since FindParameter and the type checks
        // dereference it. The list does not change afterwards, so the stored indices stay right.
        _parameters = &parameters;

        const json& layerList = _r.List(doc, "layers", "", true);
        if (layerList.empty()) _r.Fail("layers", "needs at least one layer");
        for (std::size_t i = 0; i < layerList.size(); ++i) layers.push_back(ParseLayer(layerList[i], Reader::Item("", "layers", i)));
    }

private:
    AnimatorParameter ParseParameter(const json& entry, const std::string& where, const std::vector<AnimatorParameter>& earlier) {
        _r.Keys(entry, where, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = _r.Require<std::string>(entry, "name", where);
        if (p.name.empty()) _r.Fail(where + ".name", "must not be empty");
        p.hash = Animator::StringToHash(p.name);
        // Compares hashes because later lookups know a parameter only by its hash, and the first
        // match would hide a second one.
        for (const AnimatorParameter& other : earlier)
            if (other.hash == p.hash) _r.Fail(where + ".name", "parameter \"" + p.name + "\" is declared twice");
        p.type = ParseType(_r, _r.Require<std::string>(entry, "type", where), where + ".type");
        // The default is read as the declared type into that type's own field; without one, the
        // zero or false from AnimatorParameter stays.
        switch (p.type) {
        case AnimatorParameterType::Float: _r.Read(entry, "default", where, p.defaultFloat); break;
        case AnimatorParameterType::Int: _r.Read(entry, "default", where, p.defaultInt); break;
        case AnimatorParameterType::Bool: _r.Read(entry, "default", where, p.defaultBool); break;
        case AnimatorParameterType::Trigger:
            // Tests for the key itself, so even a null default is refused here, while for the
            // other types null means none given.
            if (entry.contains("default")) _r.Fail(where + ".default", "a trigger has no default");
            break;
        }
        return p;
    }

    AnimatorLayer ParseLayer(const json& entry, const std::string& where) {
        _r.Keys(entry, where, {"name", "defaultState", "states", "anyState"});
        AnimatorLayer layer;
        _r.Read(entry, "name", where, layer.name);
        const json& states = _r.List(entry, "states", where, true);
        if (states.empty()) _r.Fail(where + ".states", "needs at least one state");

        // States first, so that transitions may name states further down the list.
        for (std::size_t i = 0; i < states.size(); ++i) {
            const std::string at = Reader::Item(where, "states", i);
            AnimatorState state = ParseState(states[i], at);
            // Transitions and StateIndex find states by hash, so two states with the same hash in
            // one layer could not be told apart. The same name on different layers is allowed.
            for (const AnimatorState& other : layer.states)
                if (other.nameHash == state.nameHash) _r.Fail(at + ".name", "state \"" + state.name + "\" is declared twice");
            layer.states.push_back(std::move(state));
        }
        // The first pass appended one state for each entry, in order, so layer.states[i] belongs
        // to states[i]. No state is added from here on, which keeps the destination indices valid.
        for (std::size_t i = 0; i < states.size(); ++i) {
            const std::string at = Reader::Item(where, "states", i);
            const json& list = _r.List(states[i], "transitions", at, false);
            for (std::size_t t = 0; t < list.size(); ++t)
                layer.states[i].transitions.push_back(ParseTransition(list[t], Reader::Item(at, "transitions", t), layer, false));
        }
        const json& any = _r.List(entry, "anyState", where, false);
        for (std::size_t t = 0; t < any.size(); ++t)
            layer.anyStateTransitions.push_back(ParseTransition(any[t], Reader::Item(where, "anyState", t), layer, true));

        std::string defaultName;
        // Without the field, defaultState stays 0 and the layer starts in the first state listed.
        if (_r.Read(entry, "defaultState", where, defaultName)) {
            layer.defaultState = FindState(layer, defaultName, where + ".defaultState");
        }
        return layer;
    }

    // Accepts the "transitions" key but does not read it; ParseLayer does that once all states of
    // the layer are known.
    AnimatorState ParseState(const json& entry, const std::string& where) {
        _r.Keys(entry, where, {"name", "clip", "speed", "speedParameter", "loop", "transitions"});
        AnimatorState state;
        state.name = _r.Require<std::string>(entry, "name", where);
        if (state.name.empty()) _r.Fail(where + ".name", "must not be empty");
        state.nameHash = Animator::StringToHash(state.name);
        std::string clipName;
        // No clip at all is allowed and leaves the pointer null; naming a clip the library does
        // not have is an error.
        if (_r.Read(entry, "clip", where, clipName)) {
            state.clip = _clips.Find(clipName);
            if (!state.clip) _r.Fail(where + ".clip", "unknown clip \"" + clipName + "\"");
        }
        _r.Read(entry, "speed", where, state.speed);
        std::string speedParameter;
        if (_r.Read(entry, "speedParameter", where, speedParameter)) {
            // Stored as an index into the parameters; -1 remains when the state has no speed
            // parameter.
            state.speedParameter = FindParameter(speedParameter, where + ".speedParameter");
            if ((*_parameters)[state.speedParameter].type != AnimatorParameterType::Float)
                _r.Fail(where + ".speedParameter", "parameter \"" + speedParameter + "\" is not a float");
        }
        bool loop = false;
        // Set only when the file gives a value, so that an explicit false can stop a looping clip
        // while an absent field leaves the choice to the clip.
        if (_r.Read(entry, "loop", where, loop)) state.loopOverride = loop;
        return state;
    }

    AnimatorTransition ParseTransition(const json& entry, const std::string& where, const AnimatorLayer& layer, bool anyState) {
        if (anyState)
            _r.Keys(entry, where, {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
        else
            _r.Keys(entry, where, {"to", "conditions", "hasExitTime", "exitTime", "duration"});
        AnimatorTransition t;
        t.destination = FindState(layer, _r.Require<std::string>(entry, "to", where), where + ".to");
        // The order matters: giving "exitTime" switches the wait on, then an explicit
        // "hasExitTime" has the last word. "exitTime": 0.5 alone waits for 0.5, "hasExitTime":
        // true alone waits for the default 1, and 0.5 together with false does not wait.
        t.hasExitTime = entry.contains("exitTime");
        _r.Read(entry, "hasExitTime", where, t.hasExitTime);
        _r.Read(entry, "exitTime", where, t.exitTime);
        if (t.exitTime < 0) _r.Fail(where + ".exitTime", "must not be negative");
        // Read only to check it; the value is not stored in the transition.
        float duration = 0;
        if (_r.Read(entry, "duration", where, duration) && duration != 0)
            _r.Fail(where + ".duration", "sprite animation does not blend: the duration must be 0");
        if (anyState) _r.Read(entry, "canTransitionToSelf", where, t.canTransitionToSelf);

        const json& conditions = _r.List(entry, "conditions", where, false);
        for (std::size_t i = 0; i < conditions.size(); ++i)
            t.conditions.push_back(ParseCondition(conditions[i], Reader::Item(where, "conditions", i)));
        // Without either it would fire on every update.
        if (t.conditions.empty() && !t.hasExitTime) _r.Fail(where, "a transition needs conditions or an exit time");
        return t;
    }

    AnimatorCondition ParseCondition(const json& entry, const std::string& where) {
        _r.Keys(entry, where, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        const std::string name = _r.Require<std::string>(entry, "parameter", where);
        c.parameter = FindParameter(name, where + ".parameter");
        const AnimatorParameter& p = (*_parameters)[c.parameter];
        // Stays empty when the file gives no mode. Then c.mode keeps its default If, which suits
        // bools and triggers; numbers have no default mode and fail.
        std::string mode;
        if (_r.Read(entry, "mode", where, mode))
            c.mode = ParseMode(_r, mode, where + ".mode");
        else if (p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int)
            _r.Fail(where + ".mode", "missing (greater, less, equals or notEqual for \"" + name + "\")");
        if (!Fits(c.mode, p.type)) _r.Fail(where + ".mode", "\"" + mode + "\" cannot test parameter \"" + name + "\"");
        // A comparison must have a threshold, and a true or false test must not carry one. It is
        // read as a float even for int parameters, so 3 is kept as 3.0.
        const bool compares = c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot;
        if (compares) c.threshold = _r.Require<float>(entry, "threshold", where);
        else if (entry.contains("threshold")) _r.Fail(where + ".threshold", "only comparisons have a threshold");
        return c;
    }

    // Sees only the states already in the layer, so it may be called only after the layer's first
    // pass.
    int FindState(const AnimatorLayer& layer, const std::string& name, const std::string& field) const {
        const int hash = Animator::StringToHash(name);
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].nameHash == hash) return static_cast<int>(i);
        _r.Fail(field, "unknown state \"" + name + "\"");
    }

    // Needs _parameters to be set, which Parse does before it reads layers.
    int FindParameter(const std::string& name, const std::string& field) const {
        const int hash = Animator::StringToHash(name);
        for (std::size_t i = 0; i < _parameters->size(); ++i)
            if ((*_parameters)[i].hash == hash) return static_cast<int>(i);
        _r.Fail(field, "unknown parameter \"" + name + "\"");
    }

    Reader _r;
    const AnimationClipLibrary& _clips;
    // Borrowed from Parse's caller, null until the parameters have been read.
    const std::vector<AnimatorParameter>* _parameters = nullptr;
};
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& doc, std::string name,
                                                                       const std::string& file,
                                                                       const AnimationClipLibrary& clips) {
    // Writable only in here: the fields are filled through this pointer and callers receive it as
    // const. If parsing throws, the unfinished controller is freed with it.
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::move(name);
    ControllerParser(file, clips).Parse(doc, controller->_parameters, controller->_layers);
    controller->CollectClips();
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Override(
    const AnimatorController& base, std::string name, const std::string& file,
    const std::map<std::string, std::shared_ptr<const AnimationClip>>& clipsByState) {
    // Works on a copy, so animators playing the base are not affected. States are neither added
    // nor removed, so the copied transition and default-state indices still fit.
    auto controller = std::make_shared<AnimatorController>(base);
    controller->_name = std::move(name);
    for (const auto& [stateName, clip] : clipsByState) {
        bool found = false;
        // Goes on after a match because several layers may have a state of this name, and each of
        // them gets the clip.
        for (AnimatorLayer& layer : controller->_layers)
            for (AnimatorState& state : layer.states)
                if (state.name == stateName) {
                    // A null clip is stored as it is and leaves the state without one.
                    state.clip = clip;
                    found = true;
                }
        if (!found)
            throw AnimationDataError(file + ": clips." + stateName + ": controller \"" + base.Name() + "\" has no state \"" +
                                     stateName + "\"");
    }
    // The copy brought the base's list along. If the base plays A and B and the state with B now
    // gets C, the list must become A, C.
    controller->CollectClips();
    return controller;
}

// A linear search; the result indexes Parameters(), and an unknown hash gives -1.
int AnimatorController::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(int layer, int nameHash) const {
    // Checked before the cast below, which would turn a negative layer into a huge index.
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Clears first because Override calls it on a copied list. Clips are the same when their pointers
// are equal, and the first use decides the place: states playing A, B, A give A, B. States without
// a clip add nothing.
void AnimatorController::CollectClips() {
    _clips.clear();
    for (const AnimatorLayer& layer : _layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(_clips.begin(), _clips.end(), state.clip) == _clips.end()) _clips.push_back(state.clip);
}
