#pragma once
// A behaviour whose states decide their own exits each frame (see IState), keyed by the small
// integers of MMachine. Targets are refreshed every 0.3 s. Behaviours register their states and
// enter the first one in OnAwake.

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/behaviour/IState.h"
#include "game/behaviour/MMachine.h"
#include "game/frame/Timer.h"

namespace VexCore {
class Person;
}

class PersonMachine : public Component {
public:
    static constexpr float TargetPeriod = 0.3f;

    PersonMachine();
    ~PersonMachine() override;

    // Init(), then OnAwake().
    void Awake() final;
    // Steps the target clock, then runs the machine. The clock's first period is cut to the
    // machine's own phase (PeriodPhase), so that machines made together do not all refresh
    // their targets in the same frame.
    void Update() override;

    // Registers a state; a key may be registered once (std::invalid_argument otherwise).
    void AddState(int key, std::unique_ptr<IState> state);
    // Enters the state of `key`; an unregistered key writes "Invalid state key <key> <object>"
    // to the log and keeps the current state.
    void SetState(int key);
    // Refreshes the actor's targets.
    void UpdateTargets();

    virtual void UpdateTargetPoint() = 0;

    // The actor on the same object, or nullptr.
    VexCore::Person* Person() const;
    MMachine& Machine() { return _machine; }
    // The key of the current state, -1 before the first SetState.
    int StateKey() const { return _stateKey; }

protected:
    virtual void OnAwake() = 0;

    // Takes the actor, makes the runner and starts the target clock.
    void Init();

    Ref<VexCore::Person> _person;
    MMachine _machine;
    std::map<int, std::unique_ptr<IState>> _states;
    Timer _targetTimer;

private:
    int _stateKey = -1;
    bool _phased = false;  // the first period has been cut to the machine's phase
};
