#pragma once
// Numeric ids of the actor kinds of the first two zones: zone × 1,000,000 + kind × 1000 + a
// running number (kind 1 hero, 2 common monster, 3 mini-boss, 4 boss, 5 environment object).
// Stored in definitions and saves: never renumber.

#include <array>
#include <string_view>

enum class PersonId : int {
    HERO = 1001001,
    BEE = 1002001,
    GRASSHOPPER = 1002002,
    SLIME = 1002003,
    HAMSTER = 1002004,
    HEDGEHOG = 1002005,
    SLIME_RED = 1002006,
    HAMSTER_RED = 1002007,
    HEDGEHOG_DARK = 1002008,
    HEDGEHOG_BOSS = 1004001,
    TREE = 1005001,
    STONE = 1005002,
    BASS_FISHING = 1005003,
    FROG_FISHING = 1005004,
    HEALER = 1005005,
    STUMP = 1005006,
    BUSH = 1005007,
    TELEPORT = 1005008,
    FLY = 2002001,
    PLANE = 2002002,
    SWAMP_SLIME = 2002003,
    FROG_SIMPLE = 2002004,
    SPIDER_SIMPLE = 2002005,
    SWAMP_SLIME_DARK = 2002006,
    FROG_STEEL = 2002007,
    SPIDER_DARK = 2002008,
    MINIBOSS_SPIDER = 2003001,
    MINIBOSS_FROG = 2003002,
    SPIDER_FROG_BOSS = 2004001,
    SWAMP_TREE = 2005001,
    SWAMP_STONE = 2005002,
    SWAMP_STUMP = 2005003,
};

struct PersonIdName {
    std::string_view name;
    PersonId id;
};

// Every id with its name, in the order above (the content check and the console name them).
inline constexpr std::array<PersonIdName, 32> PersonIds = {{
    {"HERO", PersonId::HERO},
    {"BEE", PersonId::BEE},
    {"GRASSHOPPER", PersonId::GRASSHOPPER},
    {"SLIME", PersonId::SLIME},
    {"HAMSTER", PersonId::HAMSTER},
    {"HEDGEHOG", PersonId::HEDGEHOG},
    {"SLIME_RED", PersonId::SLIME_RED},
    {"HAMSTER_RED", PersonId::HAMSTER_RED},
    {"HEDGEHOG_DARK", PersonId::HEDGEHOG_DARK},
    {"HEDGEHOG_BOSS", PersonId::HEDGEHOG_BOSS},
    {"TREE", PersonId::TREE},
    {"STONE", PersonId::STONE},
    {"BASS_FISHING", PersonId::BASS_FISHING},
    {"FROG_FISHING", PersonId::FROG_FISHING},
    {"HEALER", PersonId::HEALER},
    {"STUMP", PersonId::STUMP},
    {"BUSH", PersonId::BUSH},
    {"TELEPORT", PersonId::TELEPORT},
    {"FLY", PersonId::FLY},
    {"PLANE", PersonId::PLANE},
    {"SWAMP_SLIME", PersonId::SWAMP_SLIME},
    {"FROG_SIMPLE", PersonId::FROG_SIMPLE},
    {"SPIDER_SIMPLE", PersonId::SPIDER_SIMPLE},
    {"SWAMP_SLIME_DARK", PersonId::SWAMP_SLIME_DARK},
    {"FROG_STEEL", PersonId::FROG_STEEL},
    {"SPIDER_DARK", PersonId::SPIDER_DARK},
    {"MINIBOSS_SPIDER", PersonId::MINIBOSS_SPIDER},
    {"MINIBOSS_FROG", PersonId::MINIBOSS_FROG},
    {"SPIDER_FROG_BOSS", PersonId::SPIDER_FROG_BOSS},
    {"SWAMP_TREE", PersonId::SWAMP_TREE},
    {"SWAMP_STONE", PersonId::SWAMP_STONE},
    {"SWAMP_STUMP", PersonId::SWAMP_STUMP},
}};
