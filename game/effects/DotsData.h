#pragma once
// The kinds of timed effect that have an icon, from the database's "dotsData":
//
//   "dotsData": {"values": [{"DataId": "dot_slow", "icon": "ui/dot_slow"}]}
//
// A kind that is not listed shows no icon.

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/effects/DotData.h"

struct DotsData {
    // Throws FieldError naming the entry ("values[1].DataId: unknown effect id \"x\"").
    static DotsData Read(const nlohmann::json& json);

    std::vector<DotData> values;
};
