/*
 * Places a spawned actor and subscribes to its death. ISpawnObject is asked first, so it wins over
 * a Person on the same actor; with neither, `onDie` is dropped.
 */
#include "game/world/ISpawnObject.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/entities/Person.h"

bool ISpawnObject::Place(GameObject& actor, Vector2 position, std::function<void()> onDie) {
    if (auto* spawned = actor.GetComponent<ISpawnObject>()) {
        spawned->SetPosition(position);
        spawned->OnDie().Add(std::move(onDie));
        return true;
    }
    if (auto* person = actor.GetComponent<VexCore::Person>()) {
        person->SetSpawnPosition(position);
        person->OnDie().Add(std::move(onDie));
        return true;
    }
    return false;
}
