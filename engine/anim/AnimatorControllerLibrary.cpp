/*
 * Turns JSON files into shared, immutable controllers and caches them by name. Get answers from
 * the cache or starts Load with an empty chain of names; Load reads and parses the file, then
 * either builds a whole controller or first calls itself for the base and lays the override's
 * clips over the result. Failures in reading, parsing or checking the override's fields surface as
 * AnimationDataError, its text starting with the file path where this code composes it.
 */
#include "engine/anim/AnimatorControllerLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationDataError.h"
#include "engine/platform/Files.h"

AnimatorControllerLibrary::AnimatorControllerLibrary(std::filesystem::path folder, const AnimationClipLibrary& clips)
    : _folder(std::move(folder)), _clips(clips) {}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(const std::string& name) {
    if (auto it = _controllers.find(name); it != _controllers.end()) return it->second;
    std::vector<std::string> loading;
    return Load(name, loading);
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(const std::string& name,
                                                                           std::vector<std::string>& loading) {
    // Checked again because recursive calls enter here directly: a base shared by several
    // overrides is built once.
    if (auto it = _controllers.find(name); it != _controllers.end()) return it->second;
    const std::filesystem::path path = _folder / (name + ".json");
    const std::string file = path.string();
    // The chain holds the overrides still waiting for their base. If a has base b and b has base
    // a, the chain is [a, b] when a comes round again, and this throws instead of recursing
    // without end.
    if (std::find(loading.begin(), loading.end(), name) != loading.end())
        throw AnimationDataError(file + ": base: the bases of controller \"" + name + "\" form a loop");

    std::string text;
    try {
        text = Files::Read(path, Files::Kind::Definition);
    } catch (const Files::ReadError& e) {
        throw AnimationDataError(e.Missing() ? file + ": no such controller" : std::string(e.what()));
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AnimationDataError(file + ": not valid JSON: " + e.what());
    }

    std::shared_ptr<const AnimatorController> controller;
    if (doc.is_object() && doc.contains("base")) {
        for (const auto& [key, value] : doc.items())
            if (key != "base" && key != "clips") throw AnimationDataError(file + ": " + key + ": unknown field");
        const auto& base = doc["base"];
        if (!base.is_string()) throw AnimationDataError(file + ": base: must be a controller name");
        std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
        if (auto it = doc.find("clips"); it != doc.end()) {
            if (!it->is_object()) throw AnimationDataError(file + ": clips: must map state names to clip names");
            // State names are not checked here; they go to Override together with the base.
            for (const auto& [state, clipName] : it->items()) {
                if (!clipName.is_string()) throw AnimationDataError(file + ": clips." + state + ": must be a clip name");
                auto clip = _clips.Find(clipName.get<std::string>());
                if (!clip)
                    throw AnimationDataError(file + ": clips." + state + ": unknown clip \"" + clipName.get<std::string>() + "\"");
                clips.emplace(state, std::move(clip));
            }
        }
        const std::string baseName = base.get<std::string>();
        std::error_code ec;
        // Checking before the recursion lets the error name the file that holds the bad reference.
        // With the error code, a failed file query counts as not found instead of throwing.
        if (!std::filesystem::is_regular_file(_folder / (baseName + ".json"), ec) && !_controllers.count(baseName))
            throw AnimationDataError(file + ": base: unknown controller \"" + baseName + "\"");
        // A throw from Load skips the pop, which is harmless since the chain belongs to a single
        // Get call.
        loading.push_back(name);
        const auto baseController = Load(baseName, loading);
        loading.pop_back();
        controller = AnimatorController::Override(*baseController, name, file, clips);
    } else {
        controller = AnimatorController::FromJson(doc, name, file, _clips);
    }
    // Reached only on success, so a failed name is read afresh on the next Get.
    _controllers.emplace(name, controller);
    return controller;
}

std::vector<std::string> AnimatorControllerLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(_folder, ec)) return names;
    // Subfolders are not entered; actor.json is listed as "actor".
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
