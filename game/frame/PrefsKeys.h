#pragma once
// Every key the game keeps in the preferences store, in one table: its text, what it holds, the
// value read when it is missing, the subsystem that owns it and what it means. Owners read and
// write their keys through the typed handles here, so that a key's text, type and default are
// written once:
//     PrefsKeys::Int(PrefKey::aliveKills).Set(kills);
//     const float best = PrefsKeys::Float(PrefKey::maxAliveTime).Get();
// Two keys have no default of their own ("currentHpHero": the hero's maximum health;
// "ShowRatingCraftCount": the rating controller's configured craft count); their owners pass it
// at the call, Get(defaultValue). Any key's default may be overridden that way.
//
// Asking for a handle of the wrong kind (Float of an int key) is a programming failure and
// throws std::invalid_argument. Keys stored as integers (int and flag keys) may be read either
// way: a flag reads true exactly when the stored integer is 1.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class PrefType { Int = 0, Float = 1, Text = 2, Flag = 3 };

const char* PrefTypeName(PrefType type);

// In the order of the table.
enum class PrefKey {
    save_data_key = 0,
    craft_tutorial,
    successful_craft,
    currentLevelIndex,
    reviveHero,
    currentHpHero,
    aliveKills,
    aliveTime,
    maxAliveTime,
    revive,
    zone_completed,
    video_reward_end,
    video_reward_start,
    get_skin_count,
    speed_buff_time,
    GameTime,
    last_login_time,
    alarm_key,
    NeedShowKey,
    RatingCraftCount,
    ShowRatingCraftCount,
    policy_agree,
    music_key,
    sound_key,
    notification_key,
    vibration_key,
};

struct PrefKeyInfo {
    PrefKey key;
    const char* text;          // the key in the store
    PrefType type;
    std::int32_t intDefault;   // int and flag keys (a flag's default is 1 or 0)
    float floatDefault;        // float keys
    const char* textDefault;   // text keys
    bool ownerDefault;         // the owner passes the default where it reads the key
    const char* owner;         // the subsystem that writes it
    const char* meaning;
};

class PrefsKeys {
public:
    // What every handle offers: the key, whether it is stored, and deleting it.
    class Entry {
    public:
        const PrefKeyInfo& Info() const { return *_info; }
        const char* Key() const { return _info->text; }
        bool Has() const;
        void Delete() const;

    protected:
        explicit Entry(const PrefKeyInfo& info) : _info(&info) {}
        const PrefKeyInfo* _info;
    };

    class IntPref : public Entry {
    public:
        explicit IntPref(const PrefKeyInfo& info) : Entry(info) {}
        // The table's default when missing; throws std::logic_error for a key whose owner gives it.
        std::int32_t Get() const;
        std::int32_t Get(std::int32_t defaultValue) const;
        void Set(std::int32_t value) const;
    };

    class FloatPref : public Entry {
    public:
        explicit FloatPref(const PrefKeyInfo& info) : Entry(info) {}
        float Get() const;
        float Get(float defaultValue) const;
        void Set(float value) const;
    };

    class TextPref : public Entry {
    public:
        explicit TextPref(const PrefKeyInfo& info) : Entry(info) {}
        std::string Get() const;
        std::string Get(const std::string& defaultValue) const;
        void Set(std::string value) const;
    };

    class FlagPref : public Entry {
    public:
        explicit FlagPref(const PrefKeyInfo& info) : Entry(info) {}
        // True exactly when the stored integer is 1; the table's default when missing.
        bool Get() const;
        bool Get(bool defaultValue) const;
        void Set(bool value) const;  // 1 or 0
    };

    // Int and flag keys.
    static IntPref Int(PrefKey key);
    static FloatPref Float(PrefKey key);
    static TextPref Text(PrefKey key);
    // Keys stored as integers (flags, and the int keys used as markers such as "policy_agree").
    static FlagPref Flag(PrefKey key);

    static const PrefKeyInfo& Info(PrefKey key);
    // The row of a key text, or nullptr for a text the game does not use.
    static const PrefKeyInfo* Find(std::string_view text);
    static std::span<const PrefKeyInfo> All();
};
