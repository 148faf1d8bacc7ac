/*
 * Turns the JSON database into a DataSO in one pass, section by section. Load reads and parses the
 * file, and Read checks the root's keys and then fills a section only when its key is present, so
 * an absent section stays as constructed. The first bad key or value throws and the half-filled
 * object is dropped, so a caller gets a complete result or none. The map, dots and skin sections
 * are read by their own types, and this code only puts the section name in front of their
 * messages.
 */
#include "game/items/DataSO.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"
#include "engine/core/JsonReader.h"
#include "engine/platform/Files.h"

namespace {
using nlohmann::json;

// Reads an object whose keys must all be among `known`; `prefix` names it in errors.
void CheckKeys(const json& object, std::string_view prefix, std::initializer_list<std::string_view> known) {
    // Must come before the loop: key() on an iterator throws for an array, and that error would
    // name no field.
    if (!object.is_object()) throw FieldError(std::string(prefix) + ": must be an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (std::string_view key : known) isKnown = isKnown || key == it.key();
        // The root passes an empty prefix, so its keys are reported bare ("prefbs: unknown key"),
        // while a nested one reads "prefabs.dotPanl: unknown key".
        if (!isKnown) throw FieldError((prefix.empty() ? "" : std::string(prefix) + ".") + it.key() + ": unknown key");
    }
}

template <class T>
void ReadField(const json& object, const char* key, std::string_view prefix, T& out) {
    // Whatever Fields::Read throws is replaced by one message with the full path, such as
    // "prefabs.dotPanel: wrong type"; the original text is dropped.
    try {
        Fields::Read(object, key, out);
    } catch (const std::exception&) {
        throw FieldError(std::string(prefix) + "." + key + ": wrong type");
    }
}
// "zoneMusic": clip names; "clips": [{"sound": "hit1", "clip": "hit1"}, ...].
void ReadAudioLists(const json& audio, AudioData& out) {
    if (auto it = audio.find("zoneMusic"); it != audio.end()) {
        if (!it->is_array()) throw FieldError("audioData.zoneMusic: must be an array of clip names");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& name = (*it)[i];
            if (!name.is_string()) throw FieldError("audioData.zoneMusic[" + std::to_string(i) + "]: must be a clip name");
            out.zoneMusic.push_back(name.get<std::string>());
        }
    }
    if (auto it = audio.find("clips"); it != audio.end()) {
        if (!it->is_array()) throw FieldError("audioData.clips: must be an array");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& row = (*it)[i];
            const std::string where = "audioData.clips[" + std::to_string(i) + "]";
            // Each contains test has to precede its row[...]: on a const json object, operator[]
            // requires that the key exists. The chain stops at the first test that settles it.
            if (!row.is_object() || !row.contains("sound") || !row["sound"].is_string() || !row.contains("clip") ||
                !row["clip"].is_string())
                throw FieldError(where + ": must be {\"sound\": NAME, \"clip\": NAME}");
            const std::optional<Sound> sound = SoundFromName(row["sound"].get<std::string>());
            if (!sound) throw FieldError(where + ".sound: unknown sound \"" + row["sound"].get<std::string>() + "\"");
            // Rows keep their file order, and two rows for the same sound both stay in the list.
            out.clips.push_back({*sound, row["clip"].get<std::string>()});
        }
    }
}
}  // namespace

DataSO DataSO::Read(const json& root) {
    DataSO data;
    if (!root.is_object()) throw FieldError("the database must be a JSON object");
    // A new section has to be added to this list as well as read below, or a file that uses it is
    // refused.
    CheckKeys(root, "", {"prefabs", "audioData", "poolAssets", "mapData", "dotsData", "skinData"});
    if (auto it = root.find("prefabs"); it != root.end()) {
        const json& prefabs = *it;
        CheckKeys(prefabs, "prefabs", {"messageUIPrefab", "attackDistanceIndicator", "itemSlotPrefab", "dotPanel", "dotImage", "gemsPanel"});
        ReadField(prefabs, "messageUIPrefab", "prefabs", data.prefabs.messageUIPrefab);
        ReadField(prefabs, "attackDistanceIndicator", "prefabs", data.prefabs.attackDistanceIndicator);
        ReadField(prefabs, "itemSlotPrefab", "prefabs", data.prefabs.itemSlotPrefab);
        ReadField(prefabs, "dotPanel", "prefabs", data.prefabs.dotPanel);
        ReadField(prefabs, "dotImage", "prefabs", data.prefabs.dotImage);
        ReadField(prefabs, "gemsPanel", "prefabs", data.prefabs.gemsPanel);
    }
    if (auto it = root.find("audioData"); it != root.end()) {
        CheckKeys(*it, "audioData", {"music", "zoneMusic", "clips"});
        ReadField(*it, "music", "audioData", data.audioData.music);
        ReadAudioLists(*it, data.audioData);
    }
    if (auto it = root.find("poolAssets"); it != root.end()) {
        if (!it->is_array()) throw FieldError("poolAssets: must be an array of template names");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& name = (*it)[i];
            if (!name.is_string() || name.get<std::string>().empty())
                throw FieldError("poolAssets[" + std::to_string(i) + "]: must be a template name");
            data.poolAssets.values.push_back(name.get<std::string>());
        }
    }
    if (auto it = root.find("mapData"); it != root.end()) {
        try {
            // Only a FieldError gets the "mapData." prefix; an exception of another type leaves
            // Read unchanged, and Load does not add the file name to it either.
            data.mapData = it->get<::MapData>();
        } catch (const FieldError& e) {
            throw FieldError(std::string("mapData.") + e.what());
        }
    }
    if (auto it = root.find("dotsData"); it != root.end()) {
        try {
            data.dotsData = ::DotsData::Read(*it);
        } catch (const FieldError& e) {
            throw FieldError(std::string("dotsData.") + e.what());
        }
    }
    if (auto it = root.find("skinData"); it != root.end()) {
        try {
            data.skinData = it->get<::SkinData>();
        } catch (const FieldError& e) {
            throw FieldError(std::string("skinData.") + e.what());
        }
    }
    return data;
}

DataSO DataSO::Load(const std::filesystem::path& file) {
    // Stands outside the try, so a failure to read the file reaches the caller just as Files::Read
    // threw it.
    const std::string text = Files::Read(file, Files::Kind::Definition);
    try {
        return Read(JsonReader::Parse(text));
    } catch (const JsonSyntaxError& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    } catch (const FieldError& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}
