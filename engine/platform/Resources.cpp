/*
 * Each folder comes from the first of three sources that is not empty: the override, the
 * environment variable, the path compiled in through a macro. The choice is made again on each
 * call, so an override set later takes effect at once.
 */
#include "engine/platform/Resources.h"

#include <cstdlib>

namespace {
std::filesystem::path& DataOverride() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path& GeneratedOverride() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
    // A variable that is set but empty counts as unset and gives the fallback.
    if (const char* value = std::getenv(name); value && *value) return value;
    return fallback;
}
}  // namespace

namespace Resources {
std::filesystem::path DataFolder() {
    if (!DataOverride().empty()) return DataOverride();
    return FromEnvironment("HEROBASE_DATA", HEROBASE_SOURCE_DATA_DIR);
}
std::filesystem::path GeneratedFolder() {
    if (!GeneratedOverride().empty()) return GeneratedOverride();
    return FromEnvironment("HEROBASE_GENERATED", HEROBASE_GENERATED_DIR);
}
void OverrideDataFolder(std::filesystem::path folder) { DataOverride() = std::move(folder); }
void OverrideGeneratedFolder(std::filesystem::path folder) { GeneratedOverride() = std::move(folder); }
}  // namespace Resources
