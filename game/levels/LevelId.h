#pragma once
// The places of the level list. The numbers are stored ("currentLevelIndex") and never change;
// the names are how the level list and the reports name a level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class LevelId : std::int32_t {
    None = 0,
    HeroBase = 1,
    Level1 = 2,
    Level2 = 3,
    Level3 = 4,
    Level4 = 5,
    Level5 = 6,
    Level6 = 7,
};

// "HeroBase"; the number for a value that names no level.
std::string LevelIdName(LevelId id);
// A level by its name; nothing for any other text.
std::optional<LevelId> ParseLevelId(std::string_view name);
