#pragma once
// The ordinary monster: idles, wanders along searched paths to random points of its spawn area,
// chases a target in view, and attacks one in range. Every 0.3 s it refreshes its targets and
// decides: a target in range interrupts an idle or walk at once (unless the state must finish);
// an attack is followed by the next only after it ended.

#include <memory>

#include "game/behaviour/StateMachine.h"
#include "game/behaviour/TargetPointUpdater.h"

class Monster : public StateMachine {
public:
    using TargetPointUpdater = ::TargetPointUpdater;

protected:
    // Its weapon is not drawn.
    void OnAwake() override;
    // Idle, a path walk and the attack of MakeAttackState(); enters Idle.
    void OnStart() override;
    void UpdateTransitions() override;

    // The attack of this kind: aiming every frame.
    virtual std::unique_ptr<State> MakeAttackState();
};
