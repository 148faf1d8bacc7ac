/*
 * Parses the whole settings file anew for each lookup and keeps nothing between calls, so an edit
 * to the file shows at the next one.
 */
#include "engine/services/ServiceConfig.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace ServiceConfig {

nlohmann::json Section(std::string_view name) {
    const auto path = Resources::DataFolder() / "config.json";
    try {
        const std::optional<std::string> text = Files::ReadIfPresent(path, Files::Kind::Definition);
        if (!text) return nlohmann::json::object();
        const nlohmann::json all = nlohmann::json::parse(*text);
        // A root that is not an object, such as an array, gets end() here and so counts as a
        // missing section.
        const auto found = all.is_object() ? all.find(name) : all.end();
        if (found != all.end() && found->is_object()) return *found;
    } catch (const std::exception& e) {
        Log::Error("configuration " + path.string() + ": " + e.what());
    }
    return nlohmann::json::object();
}

}  // namespace ServiceConfig
