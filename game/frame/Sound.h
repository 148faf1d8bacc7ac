#pragma once
// The game's sound effects, by id. Definitions name them (an actor's hit sound, an item's use
// sound), so the values are stored data: never renumber. The clips are the generated sounds of
// the same names.

#include <array>
#include <optional>
#include <string_view>

enum class Sound {
    none = 0,
    collect_loot = 1,
    hit1 = 2,
    button = 3,
    craft = 4,
    die = 5,
    no_ammo = 6,
    hit2 = 7,
    fart = 8,
    pickaxe = 9,
    sword = 10,
    bow = 11,
    metal_hit = 12,
    tree_hit = 13,
    laser = 14,
};

inline constexpr std::array<std::string_view, 15> SoundNames = {
    "none", "collect_loot", "hit1", "button", "craft", "die", "no_ammo", "hit2",
    "fart", "pickaxe", "sword", "bow", "metal_hit", "tree_hit", "laser"};

// The enumerator's name, which is also the clip's name; "" for a value outside the enumeration.
inline std::string_view SoundName(Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    return index < SoundNames.size() ? SoundNames[index] : std::string_view{};
}

inline std::optional<Sound> SoundFromName(std::string_view name) {
    for (std::size_t i = 0; i < SoundNames.size(); ++i)
        if (SoundNames[i] == name) return static_cast<Sound>(i);
    return std::nullopt;
}
