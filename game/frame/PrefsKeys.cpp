/*
 * Holds the table of preference keys and turns a PrefKey into a typed handle over the store. Int,
 * Float, Text and Flag look up the row with Info, have Checked compare its type with the wanted
 * one, and return a handle that keeps a pointer to the row. The handle then reads, writes or
 * deletes under the row's text, flags going through MyPrefs. The table has static storage, so
 * handles and the pointers from Find stay valid for the whole run. No value is cached here: each
 * Get asks the store again.
 */
#include "game/frame/PrefsKeys.h"

#include <array>
#include <stdexcept>

#include "engine/platform/Preferences.h"
#include "game/frame/Const.h"
#include "game/frame/MyPrefs.h"

namespace {

// Each builder fills PrefKeyInfo by position, so the values must follow the order of its fields.
// Defaults of the other types become 0 or an empty text, never a null pointer.
constexpr PrefKeyInfo IntKey(PrefKey key, const char* text, std::int32_t value, const char* owner, const char* meaning) {
    return {key, text, PrefType::Int, value, 0.f, "", false, owner, meaning};
}
// The 0 is only a filler: ownerDefault makes Get() without an argument throw instead of returning
// it.
constexpr PrefKeyInfo OwnerIntKey(PrefKey key, const char* text, const char* owner, const char* meaning) {
    return {key, text, PrefType::Int, 0, 0.f, "", true, owner, meaning};
}
constexpr PrefKeyInfo FloatKey(PrefKey key, const char* text, float value, const char* owner, const char* meaning) {
    return {key, text, PrefType::Float, 0, value, "", false, owner, meaning};
}
constexpr PrefKeyInfo TextKey(PrefKey key, const char* text, const char* value, const char* owner, const char* meaning) {
    return {key, text, PrefType::Text, 0, 0.f, value, false, owner, meaning};
}
// A flag's default shares intDefault with the int keys, so FlagPref::Get() can compare it with 1
// for both kinds.
constexpr PrefKeyInfo FlagKey(PrefKey key, const char* text, bool value, const char* owner, const char* meaning) {
    return {key, text, PrefType::Flag, value ? 1 : 0, 0.f, "", false, owner, meaning};
}

using K = PrefKey;

// The length is deduced from the rows. A new key needs an enumerator and a row at the same
// position, and one added at the end must also replace vibration_key in RowsInKeyOrder.
constexpr std::array Table{
    TextKey(K::save_data_key, "save_data_key", "", "recipe guide",
            "asset name of the item whose recipe is attached to the HUD; empty when none"),
    IntKey(K::craft_tutorial, "craft_tutorial", 0, "crafting", "set to 1 after the first craft; never read"),
    IntKey(K::successful_craft, "successful_craft", 0, "analytics", "number of crafts, counted and reported on each craft"),
    IntKey(K::currentLevelIndex, Const::currentLevelIndex, 1, "levels", "level id of the last loaded level"),
    IntKey(K::reviveHero, Const::reviveHero, 0, "run",
           "run flag read at the run's start and written back unchanged; deleted when a level is loaded"),
    OwnerIntKey(K::currentHpHero, Const::currentHpHero, "run",
                "health to give the hero when it is born (default: its maximum health); deleted when a level is loaded"),
    IntKey(K::aliveKills, Const::aliveKills, 0, "run", "kills of the current run"),
    FloatKey(K::aliveTime, Const::aliveTime, 0.f, "run", "survival time of the current run, seconds"),
    FloatKey(K::maxAliveTime, Const::maxAliveTime, 0.f, "run, play time",
             "best survival time, seconds; shown by the statistics window"),
    IntKey(K::revive, "revive", 0, "run", "revives used in the current run"),
    IntKey(K::zone_completed, Const::SavedKeys::zone_completed, 0, "bosses",
           "highest zone whose boss has been killed (only ever raised); an analytics user attribute"),
    IntKey(K::video_reward_end, Const::SavedKeys::video_reward_end, 0, "rewards, analytics",
           "number of rewards taken (granted offers and watched videos); shown by the statistics window"),
    IntKey(K::video_reward_start, "video_reward_start", 0, "analytics", "number of rewarded videos started"),
    IntKey(K::get_skin_count, "get_skin_count", 0, "analytics", "number of skins obtained; a user property"),
    IntKey(K::speed_buff_time, "speed_buff_time", -1, "boosts",
           "whole seconds left of the running speed buff; deleted when the buff ends"),
    FloatKey(K::GameTime, "GameTime", 0.f, "play time",
             "total play time in seconds; stored when the game loses focus; 0 on the reset event"),
    IntKey(K::last_login_time, "last_login_time", 0, "play time",
           "internet time of the last check, seconds since 1970-01-01 00:00 UTC, advanced by the play time at each loss of focus"),
    IntKey(K::alarm_key, "alarm_key", 1, "shop", "1 until the shop's first-visit marker has been shown, then 0"),
    IntKey(K::NeedShowKey, "NeedShowKey", 1, "rating prompt", "whether the rating prompt may still be shown"),
    IntKey(K::RatingCraftCount, "RatingCraftCount", 0, "rating prompt", "crafts counted towards the rating prompt"),
    OwnerIntKey(K::ShowRatingCraftCount, "ShowRatingCraftCount", "rating prompt",
                "craft count at which the prompt is shown next (default: the controller's configured count, 5)"),
    IntKey(K::policy_agree, "policy_agree", 0, "consent", "1 once the player has accepted the privacy terms"),
    FlagKey(K::music_key, "music_key", true, "settings", "music on"),
    FlagKey(K::sound_key, "sound_key", true, "settings", "sound effects on"),
    FlagKey(K::notification_key, "notification_key", false, "settings", "local notifications on"),
    FlagKey(K::vibration_key, "vibration_key", false, "settings", "vibration on"),
};

// Info() finds a row by its key's value, so row i must hold key i.
constexpr bool RowsInKeyOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].key) != i) return false;
    // The loop alone would accept a table cut short: 25 rows with keys 0 to 24 pass it, but the
    // last row is then notification_key and key 25 has no row.
    return Table.back().key == PrefKey::vibration_key;
}
static_assert(RowsInKeyOrder(), "the preferences table must list every key once, in the order of PrefKey");

// Callers work out the allowed argument from the row's type, and that look-up has already thrown
// std::out_of_range for an unknown key. Float(PrefKey::revive) ends here with "revive holds int,
// not a float".
const PrefKeyInfo& Checked(PrefKey key, bool allowed, const char* wanted) {
    const PrefKeyInfo& info = PrefsKeys::Info(key);
    if (!allowed)
        throw std::invalid_argument(std::string(info.text) + " holds " + PrefTypeName(info.type) + ", not " + wanted);
    return info;
}

// Int and Flag share this test, which lets either handle open a row of the other kind.
bool StoredAsInt(PrefType type) { return type == PrefType::Int || type == PrefType::Flag; }

[[noreturn]] void NoOwnDefault(const PrefKeyInfo& info) {
    throw std::logic_error(std::string("the default of ") + info.text + " is given by its owner: pass it to Get");
}

}  // namespace

const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::Text: return "text";
        case PrefType::Flag: return "flag";
    }
    return "int";
}

bool PrefsKeys::Entry::Has() const { return Prefs::HasKey(_info->text); }
void PrefsKeys::Entry::Delete() const { Prefs::DeleteKey(_info->text); }

std::int32_t PrefsKeys::IntPref::Get() const {
    // Tested only in this overload: passing a default is how an owner reads such a key.
    if (_info->ownerDefault) NoOwnDefault(*_info);
    return Get(_info->intDefault);
}
std::int32_t PrefsKeys::IntPref::Get(std::int32_t defaultValue) const { return Prefs::GetInt(_info->text, defaultValue); }
void PrefsKeys::IntPref::Set(std::int32_t value) const { Prefs::SetInt(_info->text, value); }

// No owner check here, since OwnerIntKey alone sets ownerDefault and it makes int rows; a float or
// text row of that kind would need one.
float PrefsKeys::FloatPref::Get() const { return Get(_info->floatDefault); }
float PrefsKeys::FloatPref::Get(float defaultValue) const { return Prefs::GetFloat(_info->text, defaultValue); }
void PrefsKeys::FloatPref::Set(float value) const { Prefs::SetFloat(_info->text, value); }

std::string PrefsKeys::TextPref::Get() const { return Get(_info->textDefault); }
std::string PrefsKeys::TextPref::Get(const std::string& defaultValue) const {
    return Prefs::GetString(_info->text, defaultValue);
}
void PrefsKeys::TextPref::Set(std::string value) const { Prefs::SetString(_info->text, std::move(value)); }

bool PrefsKeys::FlagPref::Get() const {
    if (_info->ownerDefault) NoOwnDefault(*_info);
    // Int rows come through here too: when missing, alarm_key with its default 1 reads true,
    // speed_buff_time with -1 reads false.
    return Get(_info->intDefault == 1);
}
bool PrefsKeys::FlagPref::Get(bool defaultValue) const { return MyPrefs::LoadBoolean(_info->text, defaultValue); }
void PrefsKeys::FlagPref::Set(bool value) const { MyPrefs::SaveBoolean(_info->text, value); }

PrefsKeys::IntPref PrefsKeys::Int(PrefKey key) {
    const PrefType type = Info(key).type;
    return IntPref(Checked(key, StoredAsInt(type), "an int"));
}
PrefsKeys::FloatPref PrefsKeys::Float(PrefKey key) {
    return FloatPref(Checked(key, Info(key).type == PrefType::Float, "a float"));
}
PrefsKeys::TextPref PrefsKeys::Text(PrefKey key) {
    return TextPref(Checked(key, Info(key).type == PrefType::Text, "a text"));
}
PrefsKeys::FlagPref PrefsKeys::Flag(PrefKey key) {
    return FlagPref(Checked(key, StoredAsInt(Info(key).type), "a flag"));
}

const PrefKeyInfo& PrefsKeys::Info(PrefKey key) {
    // A negative key wraps to a huge index, so one comparison rejects it as well as a key past the
    // end.
    const auto index = static_cast<std::size_t>(key);
    if (index >= Table.size()) throw std::out_of_range("key not found");
    return Table[index];
}

const PrefKeyInfo* PrefsKeys::Find(std::string_view text) {
    // Compares characters, not pointers, because one side is a string_view; the scan is linear,
    // unlike the direct index in Info.
    for (const PrefKeyInfo& info : Table)
        if (text == info.text) return &info;
    return nullptr;
}

// The span views the static table without copying it; position i is the row of key i.
std::span<const PrefKeyInfo> PrefsKeys::All() { return Table; }
