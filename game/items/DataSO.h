#pragma once
// The game's other authored data, read from data/database.json: widget templates, music, the
// pooled templates and the level list ("mapData", see MapData.h). The skins and the
// damage-over-time definitions join it with the parts of the game that read them (each adds its
// key to Read).
//
//   { "prefabs": { "messageUIPrefab": "ui/MessageRow" },
//     "audioData": { "music": "music" },
//     "poolAssets": [ "pool/Loot", "pool/PopupText" ] }
//
// Every key is optional; an unknown key is an error, so that a typo does not pass silently.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "game/effects/DotsData.h"
#include "game/items/AudioData.h"
#include "game/items/Prefabs.h"
#include "game/levels/MapData.h"
#include "game/skins/SkinData.h"
#include "game/world/PoolAssets.h"

class DataSO {
public:
    // Throws FieldError naming the field ("prefabs.dotPanel: ...").
    static DataSO Read(const nlohmann::json& json);
    // Throws std::runtime_error naming the file and the field.
    static DataSO Load(const std::filesystem::path& file);

    ::Prefabs prefabs;
    ::AudioData audioData;
    ::PoolAssets poolAssets;
    ::MapData mapData;
    ::DotsData dotsData;
    // The skin catalogue ("skinData", see SkinData.h).
    ::SkinData skinData;
};
