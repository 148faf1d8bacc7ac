#pragma once
// How a loot generator uses its list: one entry drawn at random, or every entry.

#include "engine/core/EnumNames.h"

enum class LootLogicType { random = 0, all = 1 };

inline constexpr EnumNames<LootLogicType, 2> LootLogicTypeNames{{{
    {LootLogicType::random, "random"},
    {LootLogicType::all, "all"},
}}};
