/*
 * Turns level ids into names and back through a single table.
 */
#include "game/levels/LevelId.h"

#include "engine/core/EnumNames.h"

namespace {
// The 8 is the number of rows, so a new level needs a row and a higher count.
constexpr EnumNames<LevelId, 8> Names({{{LevelId::None, "None"},
                                        {LevelId::HeroBase, "HeroBase"},
                                        {LevelId::Level1, "Level1"},
                                        {LevelId::Level2, "Level2"},
                                        {LevelId::Level3, "Level3"},
                                        {LevelId::Level4, "Level4"},
                                        {LevelId::Level5, "Level5"},
                                        {LevelId::Level6, "Level6"}}});
}  // namespace

std::string LevelIdName(LevelId id) { return Names.NameOrNumber(id); }

// The text "None" is a match too, so a caller that needs a real level must rule it out itself.
std::optional<LevelId> ParseLevelId(std::string_view name) { return Names.ValueOf(name); }
