#pragma once
// The game's sound effects, by id. Definitions name them (an actor's hit sound, an item's use
// sound), so the values are stored data: never renumber. The clips are the generated sounds of
// the same names.

#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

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

inline constexpr EnumNames<Sound, 15> SoundNames{{{
    {Sound::none, "none"},
    {Sound::collect_loot, "collect_loot"},
    {Sound::hit1, "hit1"},
    {Sound::button, "button"},
    {Sound::craft, "craft"},
    {Sound::die, "die"},
    {Sound::no_ammo, "no_ammo"},
    {Sound::hit2, "hit2"},
    {Sound::fart, "fart"},
    {Sound::pickaxe, "pickaxe"},
    {Sound::sword, "sword"},
    {Sound::bow, "bow"},
    {Sound::metal_hit, "metal_hit"},
    {Sound::tree_hit, "tree_hit"},
    {Sound::laser, "laser"},
}}};

// The enumerator's name, which is also the clip's name; "" for a value outside the enumeration.
inline std::string_view SoundName(Sound sound) { return SoundNames.NameOf(sound); }

inline std::optional<Sound> SoundFromName(std::string_view name) { return SoundNames.ValueOf(name); }
