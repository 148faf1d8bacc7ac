/*
 * Checks how the default data folder is chosen from the environment, and that a folder set by hand
 * is created and kept as an absolute path. The environment belongs to the whole process, so each
 * test changes it through a scoped guard that undoes the change on exit.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {
// Sets or clears an environment variable for the life of a test, then puts it back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string first, because setenv may invalidate the pointer
        // getenv returned. A variable that was not set leaves _old without a value, so the
        // destructor unsets it again.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};
}  // namespace

TEST(DataFolderTest, XdgDataHomeWins) {
    EnvVar xdg("XDG_DATA_HOME", "/xdg/data");
    EnvVar home("HOME", "/home/player");
    EXPECT_EQ(DataFolder::Default(), std::filesystem::path("/xdg/data/herobase"));
}

TEST(DataFolderTest, HomeIsUsedWhenXdgDataHomeIsUnsetOrEmpty) {
    EnvVar home("HOME", "/home/player");
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path("/home/player/.local/share/herobase"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "");
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path("/home/player/.local/share/herobase"));
    }
}

TEST(DataFolderTest, WithoutEitherItFallsBackToTheWorkingFolder) {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    EXPECT_EQ(DataFolder::Default(), std::filesystem::current_path() / "herobase-data");
}

TEST(DataFolderTest, SetCreatesTheFolderAndKeepsItAbsolute) {
    TempFolder folder;
    const auto chosen = folder / "nested/data";
    DataFolder::Set(chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_TRUE(DataFolder::Path().is_absolute());

    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // The working folder is switched back before the check, so the path matches only if it was
    // resolved during Set, not when it is asked for.
    DataFolder::Set("relative");
    std::filesystem::current_path(previous);
    EXPECT_EQ(DataFolder::Path(), folder / "relative");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "relative"));
}
