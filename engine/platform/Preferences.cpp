/*
 * Keeps typed values in a map and moves them to and from a JSON text in which each entry names its
 * type. Load fills the map through Parse, and Save writes what Serialize makes of it. An empty
 * file path is the mark of a store that lives in memory only, and Load switches to that state when
 * a damaged file can be neither read nor moved away. Prefs forwards to whichever store is in use.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using nlohmann::json;

namespace {
// JSON has no NaN or infinities; they travel as text so that every float survives a save.
json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // A double holds every float exactly, so the cast back in FloatFromJson gives the same value.
    return static_cast<double>(f);
}

// The parser keeps non-negative whole numbers as unsigned, and is_number_integer accepts those
// too, so they are handled first. 3000000000 is refused here instead of wrapping to a negative
// number. On false, `out` is unchanged.
bool ToInt32(const json& v, std::int32_t& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(n);
    return true;
}

// Expects a number or a text, which Parse checks before calling; texts other than the three
// special ones throw.
float FloatFromJson(const json& v, const std::string& key) {
    if (v.is_number()) return static_cast<float>(v.get<double>());
    const std::string& t = v.get_ref<const std::string&>();
    if (t == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (t == "inf") return std::numeric_limits<float>::infinity();
    if (t == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::runtime_error("key \"" + key + "\": bad float value");
}
}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : _file(std::move(file)) {}

std::string PreferencesStore::Serialize(const std::map<std::string, Value>& values) {
    json root = json::object();
    json& entries = root["values"] = json::object();
    // Each value is wrapped in an object with its type as the only key, such as "volume":
    // {"float": 0.5}. Without it, a whole float like 1.0 could not be told from an int by its
    // meaning in the store.
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<std::int32_t>(&value)) entries[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) entries[key] = {{"float", FloatToJson(*f)}};
        else entries[key] = {{"string", std::get<std::string>(value)}};
    }
    root["version"] = 1;
    // Texts that are not valid UTF-8 are saved with replacement characters rather than not at all.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::map<std::string, PreferencesStore::Value> PreferencesStore::Parse(const std::string& text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object() || !root.contains("values") || !root["values"].is_object())
        throw std::runtime_error("no \"values\" object");
    std::map<std::string, Value> values;
    for (const auto& [key, entry] : root["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("key \"" + key + "\": expected one typed value");
        const auto first = entry.begin();
        const std::string& type = first.key();
        const json& v = first.value();
        std::int32_t i = 0;
        // An int out of range fails this condition, matches no other branch and ends in the throw.
        // One bad entry thus rejects the whole text, and no partial map is returned.
        if (type == "int" && ToInt32(v, i))
            values[key] = i;
        else if (type == "float" && (v.is_number() || v.is_string()))
            values[key] = FloatFromJson(v, key);
        else if (type == "string" && v.is_string())
            values[key] = v.get<std::string>();
        else
            throw std::runtime_error("key \"" + key + "\": bad " + type + " value");
    }
    return values;
}

bool PreferencesStore::Load() {
    _values.clear();
    _dirty = false;
    if (_file.empty()) return true;
    std::string reason;
    try {
        const std::optional<std::string> text = Files::ReadIfPresent(_file, Files::Kind::Preferences);
        if (!text) return true;  // no file (or a link that leads nowhere): nothing stored yet
        // Assigned only once the whole text has parsed.
        _values = Parse(*text);
        return true;
    } catch (const std::exception& e) {
        // Copied, since the exception is gone once this handler ends and the warnings below still
        // need its message.
        reason = e.what();
    }
    _values.clear();
    try {
        _keptAside = Files::KeepAside(_file);
        Log::Warning("preferences in " + _file.string() + " could not be read (" + reason +
                     "); starting with defaults, the old file is kept as " + _keptAside->string());
    } catch (const std::exception& e) {
        Log::Warning("preferences in " + _file.string() + " could not be read (" + reason +
                     ") nor moved aside (" + e.what() + "); starting with defaults, and not saving over it");
        // Without a copy aside, saving would destroy what the player had.
        _file.clear();
    }
    return false;
}

void PreferencesStore::Save() {
    if (_file.empty()) return;
    Files::WriteAtomic(_file, Serialize(_values));
    // Reached only when the write did not throw; after a failure the store stays dirty and Save
    // can be tried again.
    _dirty = false;
}

std::int32_t PreferencesStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Nothing is converted: after SetFloat("x", 2), GetInt("x", 7) gives 7. GetFloat and GetString
    // work the same way.
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return defaultValue;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void PreferencesStore::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    // Set even when the new value equals the old one, whereas the deletions mark the store only if
    // something was there to remove.
    _dirty = true;
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (_values.erase(key)) _dirty = true;
}

void PreferencesStore::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values.clear();
}

PreferencesStore& Prefs::Store() {
    if (_store) return *_store;
    // Code running outside an engine (tools, tests that do not care) gets a store in memory.
    static PreferencesStore memoryOnly;
    return memoryOnly;
}
