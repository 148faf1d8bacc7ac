/*
 * Checks the table of preference keys against a store that lives in memory for one test. The
 * handles made by PrefsKeys look up the table entry for a key and read or write the store under
 * the entry's text. Two tests walk the whole table, so a new key is covered as soon as it is
 * added. The others check the table itself, its link to the named constants, the non-zero defaults
 * and the rule for reading flags. Tests that touch values need the fixture, while the pure table
 * tests do without a store.
 */
#include "game/frame/PrefsKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/platform/Preferences.h"
#include "game/frame/Const.h"
#include "game/frame/MyPrefs.h"

namespace {

class PrefsKeysTest : public ::testing::Test {
protected:
    PrefsKeysTest() { Prefs::Use(&store); }
    // Unhooks the store while it still exists: members are destroyed after this body, and Prefs
    // would otherwise keep a dangling pointer.
    ~PrefsKeysTest() override { Prefs::Use(nullptr); }

    PreferencesStore store;
};

// Reading any key of the real table from an empty store gives the table's default, or the
// owner's default for the two keys whose owner gives it.
TEST_F(PrefsKeysTest, EveryKeyReadsItsDefaultWhenMissing) {
    for (const PrefKeyInfo& info : PrefsKeys::All()) {
        SCOPED_TRACE(info.text);
        switch (info.type) {
            case PrefType::Int:
                // For these keys the table has no default to offer, so the plain Get throws and
                // the caller must pass one. The 120 only has to come back unchanged.
                if (info.ownerDefault) {
                    EXPECT_THROW(PrefsKeys::Int(info.key).Get(), std::logic_error);
                    EXPECT_EQ(PrefsKeys::Int(info.key).Get(120), 120);
                } else {
                    EXPECT_EQ(PrefsKeys::Int(info.key).Get(), info.intDefault);
                }
                break;
            case PrefType::Float: EXPECT_EQ(PrefsKeys::Float(info.key).Get(), info.floatDefault); break;
            case PrefType::Text: EXPECT_EQ(PrefsKeys::Text(info.key).Get(), info.textDefault); break;
            case PrefType::Flag:
                // Flags keep their default in intDefault, where 1 means true. An Int handle to the
                // same key must agree with it.
                EXPECT_EQ(PrefsKeys::Flag(info.key).Get(), info.intDefault == 1);
                EXPECT_EQ(PrefsKeys::Int(info.key).Get(), info.intDefault);
                break;
        }
    }
    EXPECT_TRUE(store.Values().empty()) << "reading must not write";
}

// Each key keeps a written value under its own text, with the store type of its kind, and
// deleting it brings the default back.
TEST_F(PrefsKeysTest, EveryKeyRoundTripsUnderItsTextWithItsType) {
    for (const PrefKeyInfo& info : PrefsKeys::All()) {
        SCOPED_TRACE(info.text);
        switch (info.type) {
            case PrefType::Int:
                // Reading back with a different fallback, 99, shows that the stored -7 wins. It
                // also works for keys without a table default, whose plain Get would throw.
                PrefsKeys::Int(info.key).Set(-7);
                EXPECT_EQ(PrefsKeys::Int(info.key).Get(99), -7);
                // at throws if the value went in under another text, and the type check catches a
                // value stored as another kind.
                ASSERT_TRUE(std::holds_alternative<std::int32_t>(store.Values().at(info.text)));
                break;
            case PrefType::Float:
                PrefsKeys::Float(info.key).Set(12.5f);
                EXPECT_EQ(PrefsKeys::Float(info.key).Get(), 12.5f);
                ASSERT_TRUE(std::holds_alternative<float>(store.Values().at(info.text)));
                break;
            case PrefType::Text:
                PrefsKeys::Text(info.key).Set("SwordData");
                EXPECT_EQ(PrefsKeys::Text(info.key).Get(), "SwordData");
                ASSERT_TRUE(std::holds_alternative<std::string>(store.Values().at(info.text)));
                break;
            case PrefType::Flag:
                // Writes the opposite of the default, so a write that got lost cannot pass by
                // falling back to the default.
                PrefsKeys::Flag(info.key).Set(info.intDefault != 1);
                EXPECT_EQ(PrefsKeys::Flag(info.key).Get(), info.intDefault != 1);
                // The fallback 5 differs from both valid results, so a missing entry cannot look
                // like a stored flag.
                EXPECT_EQ(store.GetInt(info.text, 5), info.intDefault != 1 ? 1 : 0);
                break;
        }
    }
    // Each key wrote one entry. With a shared text the second write would overwrite the first and
    // leave the store one entry short.
    EXPECT_EQ(store.Values().size(), PrefsKeys::All().size()) << "two keys share a text";

    // Deleting removes the entry itself, so Has turns false and the next Get falls back to the
    // table's 0.
    PrefsKeys::Float(PrefKey::maxAliveTime).Delete();
    EXPECT_FALSE(PrefsKeys::Float(PrefKey::maxAliveTime).Has());
    EXPECT_EQ(PrefsKeys::Float(PrefKey::maxAliveTime).Get(), 0.f);
}

TEST(PrefsKeysTableTest, KeysAreFoundByTheirTextsAndMatchTheNamedConstants) {
    std::set<std::string> texts;
    for (const PrefKeyInfo& info : PrefsKeys::All()) {
        // insert reports false for a text that is already in the set, which names the duplicate.
        EXPECT_TRUE(texts.insert(info.text).second) << info.text;
        // Compares addresses: Find and Info must both lead to the table's own entry, not to a copy
        // or to another entry with equal contents.
        ASSERT_EQ(PrefsKeys::Find(info.text), &info);
        EXPECT_EQ(&PrefsKeys::Info(info.key), &info);
        EXPECT_STRNE(info.owner, "");
        EXPECT_STRNE(info.meaning, "");
    }
    // An unknown text gives null instead of an exception, so callers of Find have to check the
    // result.
    EXPECT_EQ(PrefsKeys::Find("maxOpenedLevelIndex"), nullptr) << "nothing reads or writes it";
    EXPECT_EQ(PrefsKeys::Find("Music"), nullptr);

    // Ties the string constants to the table. If the two drifted apart, code using the constant
    // and code using the key would work on different entries of the store.
    const struct {
        const char* text;
        PrefKey key;
    } named[] = {{Const::currentLevelIndex, PrefKey::currentLevelIndex}, {Const::reviveHero, PrefKey::reviveHero},
                 {Const::currentHpHero, PrefKey::currentHpHero},         {Const::aliveKills, PrefKey::aliveKills},
                 {Const::aliveTime, PrefKey::aliveTime},                 {Const::maxAliveTime, PrefKey::maxAliveTime},
                 {Const::SavedKeys::video_reward_end, PrefKey::video_reward_end},
                 {Const::SavedKeys::zone_completed, PrefKey::zone_completed}};
    for (const auto& n : named) {
        const PrefKeyInfo* found = PrefsKeys::Find(n.text);
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(found, nullptr) << n.text;
        EXPECT_EQ(found->key, n.key) << n.text;
    }
}

// The defaults that are not "nothing": a wrong one would start a new player in a strange state.
TEST(PrefsKeysTableTest, DefaultsThatAreNotZero) {
    EXPECT_EQ(PrefsKeys::Info(PrefKey::currentLevelIndex).intDefault, 1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::speed_buff_time).intDefault, -1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::alarm_key).intDefault, 1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::NeedShowKey).intDefault, 1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::music_key).intDefault, 1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::sound_key).intDefault, 1);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::notification_key).intDefault, 0);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::vibration_key).intDefault, 0);
    EXPECT_TRUE(PrefsKeys::Info(PrefKey::ShowRatingCraftCount).ownerDefault);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::aliveTime).type, PrefType::Float);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::GameTime).type, PrefType::Float);
    EXPECT_EQ(PrefsKeys::Info(PrefKey::save_data_key).type, PrefType::Text);
}

TEST(PrefsKeysTableTest, AHandleOfTheWrongKindIsAProgrammingFailure) {
    // The kind is checked when the handle is made, so a mismatch fails before any value is read or
    // written.
    EXPECT_THROW(PrefsKeys::Float(PrefKey::aliveKills), std::invalid_argument);
    EXPECT_THROW(PrefsKeys::Int(PrefKey::aliveTime), std::invalid_argument);
    EXPECT_THROW(PrefsKeys::Text(PrefKey::music_key), std::invalid_argument);
    EXPECT_THROW(PrefsKeys::Flag(PrefKey::save_data_key), std::invalid_argument);
    // A number cast to the enum is caught by the lookup instead of reading past the table.
    EXPECT_THROW(PrefsKeys::Info(static_cast<PrefKey>(999)), std::out_of_range);
    // Keys stored as integers read either way.
    EXPECT_NO_THROW(PrefsKeys::Flag(PrefKey::policy_agree));
    EXPECT_NO_THROW(PrefsKeys::Int(PrefKey::vibration_key));
}

// A flag is true exactly when the stored integer is 1, through MyPrefs and through the table.
TEST_F(PrefsKeysTest, AFlagReadsTrueOnlyForOne) {
    const struct {
        std::int32_t stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        store.SetInt("music_key", c.stored);
        // The fallback is true, so a false for 0, 2 or -1 can only come from the stored number.
        EXPECT_EQ(MyPrefs::LoadBoolean("music_key", true), c.expected) << c.stored;
        EXPECT_EQ(PrefsKeys::Flag(PrefKey::music_key).Get(), c.expected) << c.stored;
    }
    // Missing, or holding no integer: the default.
    EXPECT_TRUE(MyPrefs::LoadBoolean("absent", true));
    EXPECT_FALSE(MyPrefs::LoadBoolean("absent", false));
    // A text is not converted, even one that looks like the number 1, so the key's default of 0
    // applies.
    store.SetString("vibration_key", "1");
    EXPECT_FALSE(PrefsKeys::Flag(PrefKey::vibration_key).Get());

    MyPrefs::SaveBoolean("policy_agree", true);
    EXPECT_EQ(store.GetInt("policy_agree"), 1);
    MyPrefs::SaveBoolean("policy_agree", false);
    // The fallback 7 proves that false is stored as 0 and does not simply remove the key.
    EXPECT_EQ(store.GetInt("policy_agree", 7), 0);
    EXPECT_TRUE(store.HasKey("policy_agree"));
}

}  // namespace
