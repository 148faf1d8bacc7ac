/*
 * Translates between key codes and names through one table indexed by the code, so both directions
 * agree.
 */
#include "engine/input/KeyCode.h"

#include <iterator>

namespace {
// Names in KeyCode order.
constexpr std::string_view Names[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "up", "down", "left", "right",
    "space", "return", "escape", "tab", "backspace", "delete", "insert", "home", "end", "page up",
    "page down",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "`",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(Names) == KeyCodeCount, "one name per key code");
}  // namespace

// The match is exact: "space" is found, "Space" is not.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < KeyCodeCount; ++i)
        if (Names[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    // An enum can carry any int, so out-of-range codes get an empty name.
    if (i < 0 || i >= KeyCodeCount) return {};
    return Names[i];
}
