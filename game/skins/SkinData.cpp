/*
 * Reads the skin catalogue from JSON: a missing "skins" leaves the list as it was, a present one
 * replaces it.
 */
#include "game/skins/SkinData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"

void from_json(const nlohmann::json& j, SkinData& data) {
    if (!j.is_object()) throw FieldError("must be an object");
    auto it = j.find("skins");
    if (it == j.end()) return;
    if (!it->is_array()) throw FieldError("skins: must be an array");
    data.skins.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        try {
            data.skins.push_back((*it)[i].get<HeroSkin>());
        } catch (const FieldError& e) {
            // Puts the position before the entry's own message, so an error in the third skin
            // starts with "skins[2].".
            throw FieldError("skins[" + std::to_string(i) + "]." + e.what());
        }
    }
}
