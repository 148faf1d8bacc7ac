/*
 * Checks that the settings switches, volumes and key bindings reach their listeners, are stored,
 * and come back after a restart. A click on a switch is stored and sent over the event bus, where
 * SwitchLog hears it beside the sound, music and vibration services. The services read the store
 * while they start, so a test that plants stored values does it before StartGame, and a log meant
 * to hear the first values is made before it too. Restart saves the store, drops the services and
 * loads the same file again.
 */
#include "game/settings/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/game/settings/SoundServicesFixture.h"

namespace {
class SettingsTest : public SoundServicesFixture {};

using Type = SettingsUpdateType;

TEST_F(SettingsTest, AFreshInstallTellsEverySwitchOnceWithItsDefault) {
    SwitchLog log;
    StartGame();
    ASSERT_EQ(log.heard.size(), 4u);
    // The order is part of the check: music and sound start on, notification and vibration off.
    const std::vector<std::pair<Type, bool>> expected = {{Type::Music, true}, {Type::Sound, true}, {Type::Notification, false}, {Type::Vibration, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.heard[i].type, expected[i].first) << i;
        EXPECT_EQ(log.heard[i].value, expected[i].second) << i;
    }
    EXPECT_FLOAT_EQ(Null().EffectVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Null().LoopTrack(MusicManager::Instance()->CurrentTrack()).volume, 0.5f);
    EXPECT_EQ(Null().LoopTrack(MusicManager::Instance()->CurrentTrack()).clip->Name(), "music");
    EXPECT_FALSE(Vibrator::Enabled());
}

// A click flips the switch, stores it as 1 or 0 and tells it; each listener keeps its own effect.
TEST_F(SettingsTest, EachSwitchIsStoredAndHeardByItsListener) {
    StartGame();
    struct Case {
        Type type;
        const char* key;
        bool after;  // the value after one click from the default
    };
    // The game is started once for all four cases. Each case clicks a different switch, so each
    // still starts from its default, and the new log in each pass hears that one click only.
    for (const Case& c : std::vector<Case>{{Type::Music, "music_key", false},
                                           {Type::Sound, "sound_key", false},
                                           {Type::Notification, "notification_key", true},
                                           {Type::Vibration, "vibration_key", true}}) {
        SwitchLog log;
        Settings::Instance()->Switch(c.type)->Update();
        ASSERT_EQ(log.heard.size(), 1u) << c.key;
        EXPECT_EQ(log.heard[0].type, c.type);
        EXPECT_EQ(log.heard[0].value, c.after);
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(store->GetInt(c.key, -1), c.after ? 1 : 0) << c.key;
    }
    EXPECT_FLOAT_EQ(MusicManager::Instance()->EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(Null().LoopTrack(MusicManager::Instance()->CurrentTrack()).volume, 0);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->EffectiveVolume(), 0);
    EXPECT_TRUE(Vibrator::Enabled());
}

TEST_F(SettingsTest, SwitchesVolumesAndKeysSurviveARestart) {
    StartGame();
    Settings::Instance()->Switch(Type::Music)->Update();
    Settings::Instance()->Switch(Type::Vibration)->Update();
    Settings::SetVolume(Type::Sound, 0.8f);
    ASSERT_TRUE(Settings::BindKey("move_up", KeyCode::K).bound);
    ASSERT_TRUE(Settings::BindKey("slot2", KeyCode::Q).bound);
    ASSERT_TRUE(Settings::BindPadButton("pad_back", PadButton::Y).bound);

    // The bindings live in the fixture's input, which outlives the services. Without this reset
    // the K, Q and Y bindings would still be there and the checks below would pass with nothing
    // loaded.
    input.Bindings().ResetToDefaults();  // a new process starts with the defaults
    SwitchLog log;
    Restart();
    ASSERT_EQ(log.heard.size(), 4u);
    EXPECT_FALSE(log.heard[0].value) << "music stays off";
    EXPECT_TRUE(log.heard[1].value);
    EXPECT_TRUE(log.heard[3].value) << "vibration stays on";
    EXPECT_FLOAT_EQ(SoundManager::Instance()->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->Volume(), 0.5f);
    EXPECT_EQ(input.Bindings().KeyOf("move_up"), KeyCode::K);
    EXPECT_EQ(input.Bindings().KeyOf("slot2"), KeyCode::Q);
    EXPECT_EQ(input.Bindings().FindPad("pad_back")->button, PadButton::Y);
    // Pressing the restored key moves the axis, so the binding is used by the input and not just
    // listed.
    input.SetKey("k", true);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
}

// Stored values that are not a clean 1 read as off, a stored key that is gone or taken keeps the
// default, and volumes are held to 0..1.
TEST_F(SettingsTest, OddStoredValuesFallBackSafely) {
    // Sound is on by default, so reading off here shows that the 2 was read and refused, not
    // skipped.
    store->SetInt("sound_key", 2);
    store->SetString("bind_move_up", "no such key");
    // D is already taken by move_right, so move_down stays on S, just as move_up stays on W after
    // a key name that does not exist.
    store->SetString("bind_move_down", "d");  // move_right's
    store->SetFloat("music_volume", 7);
    StartGame();
    EXPECT_FALSE(SoundManager::Instance()->On());
    EXPECT_EQ(input.Bindings().KeyOf("move_up"), KeyCode::W);
    EXPECT_EQ(input.Bindings().KeyOf("move_down"), KeyCode::S);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->Volume(), 1);
    Settings::SetVolume(Type::Sound, -3);
    // The -3 is held to 0 before it is stored; the fallback of 9 would show up if nothing had been
    // written.
    EXPECT_FLOAT_EQ(store->GetFloat("sound_volume", 9), 0);
    EXPECT_THROW(Settings::Volume(Type::Vibration), std::invalid_argument);
    EXPECT_FALSE(Settings::BindKey("move_up", KeyCode::D).bound);
    // The refused binding must not reach the store. The key may be absent or hold some other text,
    // as long as it is not "d".
    EXPECT_FALSE(store->HasKey("bind_move_up") && store->GetString("bind_move_up") == "d");
}

TEST_F(SettingsTest, TheVersionNamesThePlatformAndTheBuild) {
    EXPECT_EQ(Settings::VersionText(), std::string("Linux:") + Settings::ApplicationVersion + ":R");
}
}  // namespace
