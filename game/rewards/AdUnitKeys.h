#pragma once
// The ids of the game's ad placements, from the "rewardedVideo" section of the configuration
// (they differ per build and never live in code).

#include <string>

namespace AdUnitKeys {
// The ad application id.
std::string AppId();
// The rewarded-video placement.
std::string VideoKey();
}  // namespace AdUnitKeys
