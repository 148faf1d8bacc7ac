#pragma once
// Walking straight at the actor's target point until within 0.1 units of it. The point is chosen
// on entry, and again every frame while the parameter FollowTarget is set.

#include "game/behaviour/State.h"
#include "game/behaviour/TargetPointUpdater.h"

class WalkState : public State, public TargetPointUpdater {
public:
    static constexpr float ArriveDistance = 0.1f;

    // The state chooses its own point (a smart point without path search).
    WalkState();
    // `point` chooses it; it must outlive the state.
    explicit WalkState(TargetPointUpdater& point);

    void OnExecute() override;
    void OnUpdate() override;
    void OnFinish() override;

    void UpdateTarget();
    // Refreshes the target point's direction and makes it the actor's move and view direction.
    void UpdateDir();
    void UpdateTargetPoint() override;

    TargetPointUpdater* pointUpdater;
    bool followTarget = false;
};
