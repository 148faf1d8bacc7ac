/*
 * Chooses where an actor goes next and turns that choice into a unit direction. A setter first
 * stores the point, then calls UpdateDir, which measures from where the actor stands at that
 * moment, so the direction goes stale once the actor moves, until UpdateDir runs again. The random
 * choices come from the actor's spawn area.
 */
#include "game/navigation/PersonTargetPoint.h"

#include "engine/core/Transform.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "game/navigation/PathNode.h"
#include "game/world/SpawnArea.h"

PersonTargetPoint::PersonTargetPoint(VexCore::Person& owner) : person(&owner) {}

void PersonTargetPoint::UpdateDir() {
    if (!person) return;
    const Vector3 position = person->transform().Position();
    // From (1, 1) to the point (4, 5) the difference is (3, 4) and the direction (0.6, 0.8); z
    // plays no part.
    const Vector2 difference{_position.x - position.x, _position.y - position.y};
    _direction = difference.Normalized();
}

void PersonTargetPoint::SetPoint(Vector2 point) {
    _position = point;
    UpdateDir();
}

void PersonTargetPoint::SetGlobalRandomPoint() {
    // An actor outside any spawn area has nowhere to wander: it keeps its point.
    if (person)
        if (SpawnArea* area = person->GetSpawnArea()) _position = area->GetGlobalRandomPoint();
    UpdateDir();
}

void PersonTargetPoint::SetSpawnRandomTargetPoint() { SetGlobalRandomPoint(); }

void PersonTargetPoint::SetSmartTargetPoint(bool usePathFinding) {
    if (!person) return;
    SpawnArea* area = person->GetSpawnArea();
    Targets& targets = person->GetTargets();
    // Starts from the current point, which stays when there is no target, master or spawn area.
    Vector2 point = _position;
    if (targets.HasTargetsInView()) {
        const Vector3 target = targets.FirstTargetInView()->transform().Position();
        point = {target.x, target.y};
        if (usePathFinding && area) {
            // A path walker cannot reach a target off its grid's floor, so it wanders instead.
            PathNode* node = area->Pathfinding().GetPathNode(point);
            if (!node || !node->isWalkable) point = area->GetGlobalRandomPoint();
        }
    } else if (VexCore::Person* master = person->Owner().Get()) {
        point = VexUtils::RandomPointInArea(master->transform(), 1);
    } else if (area) {
        point = area->GetGlobalRandomPoint();
    }
    _position = point;
    UpdateDir();
}
