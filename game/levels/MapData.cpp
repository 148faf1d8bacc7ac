/*
 * Reads the level list from JSON and looks levels up in it. Each entry is checked and filled on
 * its own before it joins the list, so an error can name the entry it came from.
 */
#include "game/levels/MapData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"

const LevelData* MapData::Find(LevelId id) const {
    for (const LevelData& level : levels)
        if (level.id == id) return &level;
    return nullptr;
}

void from_json(const nlohmann::json& j, MapData& mapData) {
    if (!j.is_object()) throw FieldError("must be an object with \"levels\"");
    const auto list = j.find("levels");
    if (list == j.end() || !list->is_array()) throw FieldError("levels: must be an array of levels");
    // Reading into a used MapData replaces its list; after a throw it holds the entries read up to
    // then.
    mapData.levels.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "levels[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw FieldError(where + ": must be an object");
        LevelData level;
        const auto id = entry.find("id");
        // A missing id, one that is not a string and an unknown name all end as nullopt and meet
        // the same error below.
        const std::optional<LevelId> parsed = id != entry.end() && id->is_string() ? ParseLevelId(id->get<std::string>()) : std::nullopt;
        if (!parsed || *parsed == LevelId::None) throw FieldError(where + ".id: must name a level (HeroBase, Level1 to Level6)");
        level.id = *parsed;
        try {
            Fields::Read(entry, "prefab", level.prefab);
            if (const auto chest = entry.find("chest"); chest != entry.end()) level.chest = chest->get<Chest>();
        } catch (const std::exception& e) {
            // Puts the entry in front of the inner message: a bad field in the third entry is
            // reported as "levels[2]: ...".
            throw FieldError(where + ": " + e.what());
        }
        mapData.levels.push_back(std::move(level));
    }
}
