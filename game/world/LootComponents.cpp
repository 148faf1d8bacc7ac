/*
 * Binds the component names that authored data uses to the loot and layout classes behind them.
 */
#include "game/world/LootComponents.h"

#include "engine/core/Template.h"
#include "game/world/Loot.h"
#include "game/world/LootGenerator.h"
#include "game/world/RoundGameLayout.h"

void LootComponents::Register() {
    ComponentRegistry::Register<Loot>("Loot");
    ComponentRegistry::Register<LootGenerator>("LootGenerator");
    ComponentRegistry::Register<RoundGameLayout>("RoundGameLayout");
}
