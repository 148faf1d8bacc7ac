/*
 * Translates window ids to text and back through a single table, so both directions agree on which
 * ids exist. ParseWindowId tries the text as a name first, then as a decimal number that must also
 * be in the table.
 */
#include "game/ui/windows/WindowId.h"

#include <charconv>

#include "engine/core/EnumNames.h"

namespace {
// The 20 is the number of entries, not the highest id plus one, so it must grow with each id added
// here.
constexpr EnumNames<WindowId, 20> Names({{
    {WindowId::InventoryWindow, "InventoryWindow"},
    {WindowId::CraftWindow, "CraftWindow"},
    {WindowId::Warehouse, "Warehouse"},
    {WindowId::SelectLocation, "SelectLocation"},
    {WindowId::GemsShopWindow, "GemsShopWindow"},
    {WindowId::StatusWindow, "StatusWindow"},
    {WindowId::Dialog, "Dialog"},
    {WindowId::CraftItemWindow, "CraftItemWindow"},
    {WindowId::InventoryItemWindow, "InventoryItemWindow"},
    {WindowId::Base, "Base"},
    {WindowId::DeathWindow, "DeathWindow"},
    {WindowId::BuyDialog, "BuyDialog"},
    {WindowId::VideoDialog, "VideoDialog"},
    {WindowId::Confidentiality, "Confidentiality"},
    {WindowId::SettingsWindow, "SettingsWindow"},
    {WindowId::RatingWindow, "RatingWindow"},
    {WindowId::SkinsWindow, "SkinsWindow"},
    {WindowId::RewardWindow, "RewardWindow"},
    {WindowId::ShopWindow, "ShopWindow"},
    {WindowId::PauseWindow, "PauseWindow"},
}});
}  // namespace

std::string_view WindowIdName(WindowId id) { return Names.NameOf(id); }

std::string WindowIdText(WindowId id) { return Names.NameOrNumber(id); }

std::optional<WindowId> ParseWindowId(std::string_view text) {
    if (const std::optional<WindowId> named = Names.ValueOf(text)) return named;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number: "5" passes, "5x" stops before its end, and a value too
    // large for an int reports an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    const auto id = static_cast<WindowId>(number);
    // A well-formed number can still name no window: "18" converts but has no entry, so it is
    // refused.
    if (WindowIdName(id).empty()) return std::nullopt;
    return id;
}
