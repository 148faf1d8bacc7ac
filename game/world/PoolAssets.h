#pragma once
// The templates the pool manages, by template name ("pool/Loot", "bullets/ArrowBullet"), in the
// order the pool starts them. Part of the database (data/database.json "poolAssets").

#include <string>
#include <vector>

struct PoolAssets {
    std::vector<std::string> values;
};
