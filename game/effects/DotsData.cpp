/*
 * Turns the database's list of effect icons into typed entries, checking everything on the way.
 * The first problem throws, so a caller gets either the complete list or none of it.
 */
#include "game/effects/DotsData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"
#include "game/entities/StatusDataIdNames.h"

DotsData DotsData::Read(const nlohmann::json& json) {
    DotsData data;
    if (!json.is_object()) throw FieldError("must be an object");
    // Unknown keys are refused so that a misspelt "values" is reported instead of reading as an
    // empty list.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "values") throw FieldError(it.key() + ": unknown key");
    const auto values = json.find("values");
    // A missing list is valid and means that no kind has an icon.
    if (values == json.end()) return data;
    if (!values->is_array()) throw FieldError("values: must be an array");
    for (std::size_t i = 0; i < values->size(); ++i) {
        const nlohmann::json& entry = (*values)[i];
        // Positions count from 0, so the second entry is reported as "values[1]".
        const std::string where = "values[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw FieldError(where + ": must be an object");
        DotData dot;
        const auto id = entry.find("DataId");
        if (id == entry.end() || !id->is_string()) throw FieldError(where + ".DataId: must be an effect id");
        const auto kind = StatusDataIdNames.ValueOf(id->get<std::string>());
        if (!kind) throw FieldError(where + ".DataId: unknown effect id \"" + id->get<std::string>() + "\"");
        dot.DataId = *kind;
        const auto icon = entry.find("icon");
        if (icon == entry.end() || !icon->is_string() || icon->get<std::string>().empty())
            throw FieldError(where + ".icon: must be a sprite name");
        dot.icon = icon->get<std::string>();
        for (auto key = entry.begin(); key != entry.end(); ++key)
            if (key.key() != "DataId" && key.key() != "icon") throw FieldError(where + "." + key.key() + ": unknown key");
        // Duplicate ids are not refused; both entries are kept in file order.
        data.values.push_back(std::move(dot));
    }
    return data;
}
