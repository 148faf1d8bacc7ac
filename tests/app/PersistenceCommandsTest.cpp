/*
 * Runs the save, load and reset commands through a console and compares the text they return with
 * the files left on disk. The session is built first and the commands are registered on the
 * console afterwards. Each test provokes a failure and also checks what survives it: the old save,
 * the rejected file's bytes, or the folder that could not be deleted.
 */
#include "app/PersistenceCommands.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/platform/Files.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/persistence/LoadSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The save commands against a real headless game whose data folder is a temporary one. Writes
// are made to fail by putting folders where files must go, which stops root as well.
class PersistenceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both resets come before the session is built, and TearDown repeats them only after the
        // session is destroyed.
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        AppOptions options;
        options.headless = true;
        options.level = "none";
        options.dataDir = _dir.Path().string();
        _session = std::make_unique<GameSession>(options);
        RegisterPersistenceCommands(_console);
    }
    void TearDown() override {
        _session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
    }
    std::filesystem::path Saved(const std::string& name) const { return _dir / name; }
    std::string Bytes(const std::string& name) const { return Files::Read(Saved(name), Files::Kind::Save); }

    LogCapture _quiet;  // the tests make the disk fail on purpose
    // Declared before the session, so it is constructed earlier and destroyed later than anything
    // that uses the folder.
    TempFolder _dir;
    std::unique_ptr<GameSession> _session;
    Console _console;
};

TEST_F(PersistenceCommandsTest, SaveSaysWhatItWroteOrWhichFileFailedAndWhyKeepingTheOldOne) {
    const std::string saved = _console.Execute("save");
    // The expected size is read back from the file, so the message is held to what is on disk and
    // not to a fixed number.
    EXPECT_THAT(saved, StartsWith("saved inventory.dat " + std::to_string(Bytes("inventory.dat").size()) + " bytes"));
    const std::string before = Bytes("inventory.dat");

    // The temporary copy the save writes first cannot be created.
    const std::filesystem::path temp = Saved("inventory.dat.tmp-" + std::to_string(::getpid()));
    // The path must match the save's own temporary name exactly, process id included. Opening a
    // directory for writing fails with EISDIR, the reason expected below.
    std::filesystem::create_directories(temp / "inside");
    const std::string failed = _console.Execute("save");
    EXPECT_THAT(failed, StartsWith("error: cannot save inventory.dat (the old file stays)"));
    EXPECT_THAT(failed, HasSubstr(temp.string()));
    EXPECT_THAT(failed, HasSubstr(std::strerror(EISDIR)));
    EXPECT_EQ(Bytes("inventory.dat"), before);
    // Nor in JSON.
    Console json(true);
    // Each console needs its own registration. The blocking folder is still in place, so this save
    // fails the same way.
    RegisterPersistenceCommands(json);
    EXPECT_THAT(json.Execute("save"), StartsWith("{\"command\":\"save\",\"error\":\"cannot save inventory.dat"));
}

TEST_F(PersistenceCommandsTest, LoadSaysWhyASaveWasRejectedAndWhereItWasKept) {
    EXPECT_THAT(_console.Execute("load"), StartsWith("error: there is no save to load"));
    Files::WriteAtomic(Saved("inventory.dat"), "inventory: wood 8");
    const std::string rejected = _console.Execute("load");
    EXPECT_THAT(rejected, StartsWith("error: inventory.dat could not be read: "));
    EXPECT_THAT(rejected, HasSubstr("kept aside as " + Saved("inventory.dat.unreadable").string()));
    EXPECT_THAT(rejected, HasSubstr("nothing changed"));
    // The rejected bytes must survive unchanged under the new name.
    EXPECT_EQ(Bytes("inventory.dat.unreadable"), "inventory: wood 8");

    // A rejected load must not block later ones: a new save takes the freed name and loads
    // normally.
    ASSERT_THAT(_console.Execute("save"), StartsWith("saved"));
    EXPECT_THAT(_console.Execute("load"), StartsWith("loaded "));
}

TEST_F(PersistenceCommandsTest, ResetSaysWhatItDeletedAndWhatItCouldNot) {
    ASSERT_THAT(_console.Execute("save"), StartsWith("saved"));
    EXPECT_EQ(_console.Execute("reset"), "hero progress reset: inventory.dat deleted, Skins.dat not there, preferences.json emptied");
    EXPECT_FALSE(Files::Exists(Saved("inventory.dat")));

    ASSERT_THAT(_console.Execute("save"), StartsWith("saved"));
    // The inner folder makes the directory non-empty, so a plain remove cannot delete it; the last
    // check would expose a recursive delete.
    std::filesystem::create_directories(Saved("Skins.dat") / "inside");
    const std::string partly = _console.Execute("reset");
    EXPECT_THAT(partly, StartsWith("error: hero progress only partly reset: cannot delete " + Saved("Skins.dat").string()));
    EXPECT_THAT(partly, HasSubstr(std::strerror(EISDIR)));
    // One failed deletion does not hide the others: the answer still reports what was removed.
    EXPECT_THAT(partly, HasSubstr("inventory.dat deleted"));
    EXPECT_TRUE(std::filesystem::is_directory(Saved("Skins.dat") / "inside"));
}

}  // namespace
