#pragma once
// Walking a searched path: on entry the actor picks a smart point (the target it sees when that
// stands on a walkable cell of its area, else a random point of its area) and asks its spawn
// area for a path there; then it heads for each waypoint in turn. A failed search keeps the old
// path. The path is searched only on entry, so a chasing monster re-plans on every new walk.

#include "engine/core/Math.h"
#include "game/behaviour/State.h"
#include "game/navigation/MovePath.h"

class PathfindingWalkState : public State {
public:
    static constexpr float ArriveDistance = 0.1f;

    void OnExecute() override;
    void OnUpdate() override;
    void OnFinish() override;

    // A new search from the actor to its smart target point; replaces `path` when it found one.
    void UpdatePath();

    MovePath path;
    Vector2 endPoint{};
};
