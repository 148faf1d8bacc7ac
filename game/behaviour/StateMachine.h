#pragma once
// A behaviour built of keyed states and a central transition check. Each frame the current
// state runs until it reports itself finished; every 0.3 s the behaviour's UpdateTransitions()
// picks what comes next. A non-forced SetState only replaces a finished state, so states run
// their course unless the behaviour decides to interrupt them.
//
// Behaviours override OnAwake (when the component is created), OnStart (register the states and
// enter the first one), OnUpdate and UpdateTransitions.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/behaviour/State.h"
#include "game/behaviour/StateEnum.h"
#include "game/behaviour/StateParam.h"
#include "game/frame/Timer.h"

namespace VexCore {
class Person;
}

class StateMachine : public Component {
public:
    static constexpr float TransitionPeriod = 0.3f;

    StateMachine();
    ~StateMachine() override;

    // Takes the actor of its object, then OnAwake().
    void Awake() final;
    // OnStart().
    void Start() final;
    // The current state's OnUpdate (while unfinished), OnUpdate(dt), then the transition clock.
    // Nothing at all while there is no current state.
    void Update() final;
    // Tells the current state.
    void OnDisable() override;

    // Registers a state; a key may be registered once (std::invalid_argument otherwise).
    void AddState(StateEnum key, std::unique_ptr<State> state);
    void AddParam(StateParam key, bool value) { paramMap[key] = value; }
    void AddParam(StateParam key, float value) { paramMap[key] = value; }
    bool HasParam(StateParam key) const { return paramMap.count(key) != 0; }
    // `defaultVal` when absent; std::logic_error when the stored value is of another kind.
    template <class T>
    T GetParam(StateParam key, T defaultVal) const {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float>, "parameters are flags or floats");
        auto it = paramMap.find(key);
        if (it == paramMap.end()) return defaultVal;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        throw std::logic_error("parameter " + std::to_string(static_cast<int>(key)) + " holds another kind of value");
    }
    // The registered state as T; std::out_of_range("key not found") when the key is not registered.
    template <class T>
    T& GetState(StateEnum key) const {
        return dynamic_cast<T&>(*FindState(key));
    }

    // Leaves the current state and enters `key`. Refused (false, nothing changes) while the
    // current state is unfinished and not `force`d, or when `key` is not registered.
    bool SetState(StateEnum key, bool force);
    // SetState; when it succeeds the new state's OnStateFinish becomes `callback`.
    bool SetStateWithCallback(StateEnum key, std::function<void()> callback, bool force);

    StateEnum StateKey() const { return stateKey; }
    StateEnum LastStateKey() const { return lastStateKey; }
    // The current state, or nullptr before the first SetState.
    State* CurrentState() const { return state; }
    // The actor on the same object, or nullptr.
    VexCore::Person* GetPerson() const;
    // The actor on the same object; throws std::logic_error when there is none.
    VexCore::Person& Actor() const;
    const Timer& TransitionsTimer() const { return updateTransitionsTimer; }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float dt) { (void)dt; }
    virtual void UpdateTransitions() {}

    // Advances the transition clock by the frame's delta time; it calls UpdateTransitions() when
    // it runs out and restarts at the full period (the overshoot is dropped). The first period,
    // which starts with the first frame that has a state, is cut to the machine's own phase
    // (PeriodPhase), so that machines made together do not all decide in the same frame.
    void CheckTransitions();

    Timer updateTransitionsTimer;
    Ref<VexCore::Person> person;
    std::map<StateEnum, std::unique_ptr<State>> stateMap;
    std::map<StateParam, std::variant<bool, float>> paramMap;
    StateEnum lastStateKey = StateEnum::Control;
    StateEnum stateKey = StateEnum::Control;
    State* state = nullptr;

private:
    State* FindState(StateEnum key) const;

    bool _phased = false;  // the first period has been cut to the machine's phase
};
