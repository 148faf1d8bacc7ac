/*
 * Plans once on entry, then steers the actor along the path frame by frame. Each update removes at
 * most one reached waypoint and points the actor at the next. An exhausted path stops the actor
 * and finishes the stay, and movement is switched off when the machine leaves the state.
 */
#include "game/behaviour/PathfindingWalkState.h"

#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "engine/render/Tilemap.h"
#include "game/navigation/PersonTargetPoint.h"
#include "game/world/SpawnArea.h"

void PathfindingWalkState::OnExecute() {
    UpdatePath();
    // Asked after the search, so an actor with neither a new nor a kept valid path stays put.
    Actor().SetCanMove(path.Valid());
}

void PathfindingWalkState::UpdatePath() {
    VexCore::Person& actor = Actor();
    actor.TargetPoint().SetSmartTargetPoint(true);
    // Walkers come from spawn areas; one placed by hand has no grid and keeps its path.
    SpawnArea* area = actor.GetSpawnArea();
    if (!area) return;
    MovePath found =
        area->Pathfinding().FindPath(Ext::Vector2D(actor.transform().Position()), actor.TargetPoint().Position());
    if (found.Valid()) path = std::move(found);
}

void PathfindingWalkState::OnUpdate() {
    VexCore::Person& actor = Actor();
    // Checked first because GetFirst below needs a remaining waypoint.
    if (path.Finished()) {
        actor.SetDirections({});
        Finish();
        return;
    }
    // With a distance of 0.1, a waypoint 0.08 away counts as reached and one 0.15 away does not.
    if (Ext::IsClose(actor.transform(), path.GetFirst(), ArriveDistance)) path.RemoveFirst();
    // The next frame finishes.
    if (path.Finished()) return;
    actor.SetDirections((path.GetFirst() - Ext::Vector2D(actor.transform().Position())).Normalized());
}

void PathfindingWalkState::OnFinish() { Actor().SetCanMove(false); }
