#pragma once
// A record of the data naming a pooled kind, its template and a start count. Kept with the data;
// the live pool works from the PoolAsset on each pooled template instead.

#include <string>

#include "game/world/PoolId.h"

struct PoolData {
    PoolId poolId = PoolId::HP_Slider;
    std::string prefab;  // template name
    int count = 0;
};
