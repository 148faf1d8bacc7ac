#include "game/GameComponents.h"

#include "game/entities/EntityComponents.h"
#include "game/world/WorldComponents.h"

void RegisterGameComponents() {
    EntityComponents::Register();
    WorldComponents::Register();
}
