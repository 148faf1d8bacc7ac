/*
 * Connects an actor, a set of owned states and the runner that steps them. Awake takes the actor
 * before OnAwake, so states that need it can be built there. Each frame the target clock advances
 * before the machine runs, so a refresh due in that frame reaches the states' Check and Update.
 */
#include "game/behaviour/PersonMachine.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/behaviour/PeriodPhase.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"

PersonMachine::PersonMachine() : _targetTimer(TargetPeriod, [this] { UpdateTargets(); }, false, true) {}

PersonMachine::~PersonMachine() = default;

void PersonMachine::Awake() {
    Init();
    OnAwake();
}

void PersonMachine::Init() {
    _person = GetComponent<VexCore::Person>();
    _machine = MMachine();
    _targetTimer = Timer(TargetPeriod, [this] { UpdateTargets(); }, false, true);
    _phased = false;
}

void PersonMachine::Update() {
    if (!_phased) {
        _phased = true;
        // Slot index 1 gives 0.3 * (1 - 0.618), about 0.115 s, while index 0 gives the full 0.3 s.
        _targetTimer.SetTimerValue(PeriodPhase::FirstPeriod(TargetPeriod, *this));
    }
    _targetTimer.Update(Time::DeltaTime());
    _machine.Update();
}

void PersonMachine::AddState(int key, std::unique_ptr<IState> state) {
    if (!state) throw std::invalid_argument("a state is needed");
    // Tested explicitly because emplace would silently keep the old state and drop the new one.
    if (_states.count(key) != 0) throw std::invalid_argument("state key already registered: " + std::to_string(key));
    _states.emplace(key, std::move(state));
}

void PersonMachine::SetState(int key) {
    auto it = _states.find(key);
    if (it == _states.end()) {
        Log::Warning("Invalid state key " + std::to_string(key) + " " + gameObject().Name());
        return;
    }
    // Stored before the switch, so StateKey() already gives the new key during the old state's
    // Exit and the new state's Enter.
    _stateKey = key;
    _machine.SetState(it->second.get());
}

VexCore::Person* PersonMachine::Person() const { return _person.Get(); }

void PersonMachine::UpdateTargets() {
    if (VexCore::Person* person = _person.Get()) person->GetTargets().Update();
}
