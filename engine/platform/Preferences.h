#pragma once
// The preferences store: 32-bit ints, floats and texts under text keys, kept in one JSON file in
// the data folder. Reading a key of another type gives the default, as writing a key replaces
// whatever type it had. `Save` writes the file atomically; the engine saves on focus loss and on
// quit. A file that cannot be read is reported, kept aside under a new name, and the store starts
// empty, so that nothing the player had is overwritten by the defaults.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

class PreferencesStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    PreferencesStore() = default;  // in memory only; Save does nothing
    explicit PreferencesStore(std::filesystem::path file);

    // Loads the file if there is one. Returns false when the file existed but could not be read;
    // it has then been moved to `KeptAsidePath()`.
    bool Load();
    void Save();

    bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::map<std::string, Value>& Values() const { return _values; }
    const std::filesystem::path& File() const { return _file; }
    const std::optional<std::filesystem::path>& KeptAsidePath() const { return _keptAside; }
    bool Dirty() const { return _dirty; }

    // The text form of a file with these values; parsing throws std::runtime_error on bad input.
    static std::string Serialize(const std::map<std::string, Value>& values);
    static std::map<std::string, Value> Parse(const std::string& text);

private:
    void Set(const std::string& key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    std::optional<std::filesystem::path> _keptAside;
    bool _dirty = false;
};

// The running engine's store, for game code (the preferences keys of the game go through here).
class Prefs {
public:
    static PreferencesStore& Store();
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static std::int32_t GetInt(const std::string& key, std::int32_t d = 0) { return Store().GetInt(key, d); }
    static float GetFloat(const std::string& key, float d = 0) { return Store().GetFloat(key, d); }
    static std::string GetString(const std::string& key, const std::string& d = "") { return Store().GetString(key, d); }
    static void SetInt(const std::string& key, std::int32_t v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, std::string v) { Store().SetString(key, std::move(v)); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    // The engine points the facade at its store; tests may point it at their own.
    static void Use(PreferencesStore* store) { _store = store; }

private:
    static inline PreferencesStore* _store = nullptr;
};
