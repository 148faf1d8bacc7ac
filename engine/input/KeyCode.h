#pragma once
// The keys the game knows, and their names. Game code asks for keys by name ("a", "1", "left",
// "space", "left shift", "f5", "`"); the platform translators and the console map their own key
// identities onto these codes.

#include <optional>
#include <string_view>

enum class KeyCode : int {
    A = 0, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    BackQuote,
    Count
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// The key with this name, or none. Names are lower case, as listed in Input.h.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The name of a key ("left shift"); empty for KeyCode::Count.
std::string_view KeyName(KeyCode key);
