#pragma once
// The ids by which windows are registered with the window manager and opened. The numbers are
// stored (analytics reports a window by its name, saves and scripts by either), so they never
// change; 18 is not used.

#include <optional>
#include <string>
#include <string_view>

enum class WindowId : int {
    InventoryWindow = 0,
    CraftWindow = 1,
    Warehouse = 2,
    SelectLocation = 3,
    GemsShopWindow = 4,
    StatusWindow = 5,
    Dialog = 6,
    CraftItemWindow = 7,
    InventoryItemWindow = 8,
    Base = 9,
    DeathWindow = 10,
    BuyDialog = 11,
    VideoDialog = 12,
    Confidentiality = 13,
    SettingsWindow = 14,
    RatingWindow = 15,
    SkinsWindow = 16,
    RewardWindow = 17,
    ShopWindow = 19,
    PauseWindow = 20,
};

// "StatusWindow"; "" for a number that names no id.
std::string_view WindowIdName(WindowId id);
// The name, or the number of a value that names no id.
std::string WindowIdText(WindowId id);
// An id by its name ("StatusWindow") or its number ("5"); nothing for anything else.
std::optional<WindowId> ParseWindowId(std::string_view text);
