#pragma once
// The authored names of the kinds of timed effect ("dot_slow"), as definitions and the database
// write them.

#include "engine/core/EnumNames.h"
#include "game/entities/StatusType.h"

inline constexpr EnumNames<VexCore::StatusDataId, 5> StatusDataIdNames{{{
    {VexCore::StatusDataId::none, "none"},
    {VexCore::StatusDataId::dot_hp, "dot_hp"},
    {VexCore::StatusDataId::dot_slow, "dot_slow"},
    {VexCore::StatusDataId::buff_speed, "buff_speed"},
    {VexCore::StatusDataId::inversion_dot, "inversion_dot"},
}}};
