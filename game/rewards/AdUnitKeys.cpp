/*
 * Looks the ad ids up in the configuration on each call; a missing key or a value that is not a
 * string gives an empty string.
 */
#include "game/rewards/AdUnitKeys.h"

#include "engine/services/ServiceConfig.h"

namespace AdUnitKeys {
namespace {
std::string Read(const char* key) {
    const nlohmann::json section = ServiceConfig::Section("rewardedVideo");
    const auto found = section.find(key);
    return found != section.end() && found->is_string() ? found->get<std::string>() : "";
}
}  // namespace

std::string AppId() { return Read("applicationId"); }
std::string VideoKey() { return Read("videoUnitId"); }
}  // namespace AdUnitKeys
