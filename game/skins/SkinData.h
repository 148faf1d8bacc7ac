#pragma once
// The skin catalogue as authored in the database under "skinData", in display order, each skin
// with its starting count and equipped flag:
//
//   "skinData": {"skins": [{"name": "Default", "count": 1, "isEquip": true,
//                           "personData": "HeroData", "icon": "hero/idle/0"}]}

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/skins/HeroSkin.h"

class SkinData {
public:
    std::vector<HeroSkin> skins;
};

// Reads "skins"; throws FieldError naming the entry and the field.
void from_json(const nlohmann::json& j, SkinData& data);
