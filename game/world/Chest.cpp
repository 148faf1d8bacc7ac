/*
 * Fills a Chest in place from one JSON object, handing each field to Fields::Read.
 */
#include "game/world/Chest.h"

#include "engine/core/JsonFields.h"

void from_json(const nlohmann::json& j, Chest& chest) {
    Fields::Read(j, "zone", chest.zone);
    Fields::Read(j, "materialCost", chest.materialCost);
    Fields::Read(j, "materialCount", chest.materialCount);
}
