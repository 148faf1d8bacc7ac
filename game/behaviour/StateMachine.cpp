/*
 * Owns the states by key and runs the current one. Each frame updates it while unfinished, then
 * OnUpdate, then the transition clock, whose expiry calls UpdateTransitions to choose a successor.
 * A finished state stays current until a SetState replaces it.
 */
#include "game/behaviour/StateMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/behaviour/PeriodPhase.h"
#include "game/entities/Person.h"

StateMachine::StateMachine() : updateTransitionsTimer(TransitionPeriod, [this] { UpdateTransitions(); }, false, true) {}

StateMachine::~StateMachine() = default;

void StateMachine::Awake() {
    // Taken before OnAwake, whose overrides may call Actor().
    person = GetComponent<VexCore::Person>();
    OnAwake();
}

void StateMachine::Start() { OnStart(); }

void StateMachine::Update() {
    // The transition clock stands still too, so OnStart has to enter a first state.
    if (!state) return;
    if (!state->finished) state->OnUpdate();
    OnUpdate(Time::DeltaTime());
    CheckTransitions();
}

void StateMachine::OnDisable() {
    if (state) state->OnDisable();
}

void StateMachine::CheckTransitions() {
    if (!_phased) {
        _phased = true;
        updateTransitionsTimer.SetTimerValue(PeriodPhase::FirstPeriod(TransitionPeriod, *this));
    }
    updateTransitionsTimer.Update(Time::DeltaTime());
}

void StateMachine::AddState(StateEnum key, std::unique_ptr<State> newState) {
    if (!newState) throw std::invalid_argument("a state is needed");
    if (stateMap.count(key) != 0)
        throw std::invalid_argument(std::string("state key already registered: ") + StateEnumName(key));
    stateMap.emplace(key, std::move(newState));
}

State* StateMachine::FindState(StateEnum key) const {
    auto it = stateMap.find(key);
    // Throws for an unknown key, whereas SetState returns false.
    if (it == stateMap.end()) throw std::out_of_range("key not found");
    return it->second.get();
}

bool StateMachine::SetState(StateEnum key, bool force) {
    if (state && !state->finished && !force) return false;
    auto it = stateMap.find(key);
    // Checked before the current state is left, so an unknown key disturbs nothing.
    if (it == stateMap.end()) return false;
    if (state) {
        state->OnFinish();
        // Must precede OnExecute: the same object may be entered again, and a state that finishes
        // during its entry must keep that mark.
        state->Reset();
        lastStateKey = state->key;
    }
    State* next = it->second.get();
    // Set before OnExecute, because State::Actor() throws without a machine.
    next->machine = this;
    next->key = key;
    state = next;
    stateKey = key;
    next->OnExecute();
    return true;
}

bool StateMachine::SetStateWithCallback(StateEnum key, std::function<void()> callback, bool force) {
    if (!SetState(key, force)) return false;
    state->OnStateFinish = std::move(callback);
    return true;
}

VexCore::Person* StateMachine::GetPerson() const { return person.Get(); }

VexCore::Person& StateMachine::Actor() const {
    VexCore::Person* actor = person.Get();
    if (!actor) throw std::logic_error("behaviour " + Name() + " needs a Person on its object");
    return *actor;
}
