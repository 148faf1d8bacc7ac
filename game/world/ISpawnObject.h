#pragma once
// Whatever a spawn area creates: it can be put at a point and tells when it dies. A component
// of the created actor may implement it (a heal spot); an actor with only a Person takes part
// through its Person (SetSpawnPosition and OnDie), so the area reaches both the same way.

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

class GameObject;

class ISpawnObject {
public:
    virtual ~ISpawnObject() = default;
    // Moves it to (x, y, 0).
    virtual void SetPosition(Vector2 position) = 0;
    virtual CallbackList<>& OnDie() = 0;

    // Puts the actor at `position` and calls `onDie` when it dies, through its ISpawnObject
    // component, else its Person. Returns false (and does nothing) when it has neither.
    static bool Place(GameObject& actor, Vector2 position, std::function<void()> onDie);
};
