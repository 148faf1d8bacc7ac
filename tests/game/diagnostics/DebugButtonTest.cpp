/*
 * Covers two static delete actions and a panel that hides itself. SetUp writes both save files,
 * the error log and three preferences, so that each action has something to delete and something
 * to spare. The tests then look at what is gone and what survived. The actions are called without
 * a DebugButton in the scene; only the panel test creates one.
 */
#include "game/diagnostics/DebugButton.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/diagnostics/ErrorWriter.h"
#include "game/frame/PrefsKeys.h"
#include "game/persistence/LoadSave.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

class DebugButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tests look only at whether these files exist, so their text need not be a loadable
        // save.
        Files::WriteAtomic(LoadSave::GetFilePath(), "inventory");
        Files::WriteAtomic(LoadSave::GetFilePath(LoadSave::SkinsFileName), "skins");
        Files::WriteAtomic(ErrorWriter::FilePath(), "errors\n");
        PrefsKeys::Int(PrefKey::aliveKills).Set(12);
        // False differs from the default, so a later true proves that the key was deleted and not
        // just left alone.
        PrefsKeys::Flag(PrefKey::music_key).Set(false);
        // Stored without going through PrefsKeys, so an empty store after the reset shows that the
        // whole store is cleared and not only the keys listed there.
        Prefs::SetString("a key of another part", "x");
    }
    static bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }
};

TEST_F(DebugButtonTest, ResetHeroDeletesTheSavesTheSkinsAndEveryPreferencesKey) {
    DebugButton::ResetHeroAction();
    EXPECT_FALSE(Exists(LoadSave::GetFilePath()));
    EXPECT_FALSE(Exists(LoadSave::GetFilePath(LoadSave::SkinsFileName)));
    EXPECT_TRUE(Prefs::Store().Values().empty());
    EXPECT_TRUE(PrefsKeys::Flag(PrefKey::music_key).Get()) << "back to its default";
    EXPECT_TRUE(Exists(ErrorWriter::FilePath())) << "the error log is no progress";
    // Again, with nothing left to delete.
    EXPECT_NO_THROW(DebugButton::ResetHeroAction());
}

TEST_F(DebugButtonTest, ClearSkinsDeletesOnlyTheSkinsFile) {
    DebugButton::ClearSkins();
    EXPECT_FALSE(Exists(LoadSave::GetFilePath(LoadSave::SkinsFileName)));
    EXPECT_TRUE(Exists(LoadSave::GetFilePath()));
    EXPECT_EQ(PrefsKeys::Int(PrefKey::aliveKills).Get(), 12);
}

TEST_F(DebugButtonTest, ThePanelHidesItselfAtItsFirstFrame) {
    GameObject* panel = GameObject::Create("debug panel");
    panel->AddComponent<DebugButton>();
    EXPECT_TRUE(panel->ActiveSelf());
    Step();
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
