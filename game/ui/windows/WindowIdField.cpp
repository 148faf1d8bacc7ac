/*
 * Reads a template's window field and supplies the names it may be chosen from. Names and whole
 * numbers both go through ParseWindowId, so they meet the same check.
 */
#include "game/ui/windows/WindowIdField.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldTable.h"

void ReadWindowId(const Field& field, const nlohmann::json& value, WindowId& out, TemplateReader&) {
    std::optional<WindowId> id;
    if (value.is_string()) id = ParseWindowId(value.get<std::string>());
    else if (value.is_number_integer()) id = ParseWindowId(std::to_string(value.get<long long>()));
    else throw field.Error("expected a window name or number");
    // The target is written after this check, so a refused value leaves it as it was. A JSON 18
    // fails here, while 5.0 fails above because it is not an integer.
    if (!id) throw field.Error("names no window: " + value.dump());
    out = *id;
}

std::span<const char* const> WindowIdChoices() {
    static constexpr const char* names[] = {
        "InventoryWindow", "CraftWindow", "Warehouse", "SelectLocation", "GemsShopWindow", "StatusWindow", "Dialog",
        "CraftItemWindow", "InventoryItemWindow", "Base", "DeathWindow", "BuyDialog", "VideoDialog", "Confidentiality",
        "SettingsWindow", "RatingWindow", "SkinsWindow", "RewardWindow", "ShopWindow"};
    return names;
}
