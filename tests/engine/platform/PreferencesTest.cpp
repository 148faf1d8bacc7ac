/*
 * Exercises a typed key-value store, first in memory and through its static facade, then through a
 * JSON file, and last against files that cannot be read. The file tests share a pattern: a store
 * bound to a path in a temporary folder is changed and saved, then a second store on the same path
 * loads it, so the check covers what reached the disk. A bad file must make Load return false, log
 * a warning and move the file to a sibling name, after which saving to the original path works
 * again.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TempFolder.h"

using ::testing::HasSubstr;

namespace {
std::string Read(const std::filesystem::path& path) {
    return Files::Read(path, Files::Kind::Preferences);
}

// Sorted because directory_iterator gives entries in no specified order, and the caller compares
// the result with a fixed list.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(PreferencesTest, GetSetHasAndDelete) {
    PreferencesStore store;
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 5), 5);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
    // Reading an absent key must not store the default it returns, so the reads above leave the
    // store clean.
    EXPECT_FALSE(store.Dirty());

    store.SetInt("coins", 12);
    store.SetFloat("volume", 0.75f);
    store.SetString("name", "Ada");
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 5), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "Ada");

    store.DeleteKey("coins");
    // Deleting a key that was never set is accepted without an error.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 3), 3);
    EXPECT_TRUE(store.HasKey("name"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(store.Values().empty());
    store.Save();  // in memory only: nothing to write, nothing thrown
}

// A key holds one value of one type. A getter of another type behaves as if the key were absent
// and converts nothing: the int 7 read as a float gives the default 1.5, not 7.
TEST(PreferencesTest, AKeyOfAnotherTypeReadsTheDefault) {
    PreferencesStore store;
    store.SetInt("key", 7);
    EXPECT_EQ(store.GetFloat("key", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("key", "d"), "d");
    // Writing replaces the type.
    store.SetString("key", "seven");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "seven");
    store.SetFloat("key", 2.f);
    EXPECT_EQ(store.GetString("key", "d"), "d");
    EXPECT_EQ(store.GetFloat("key"), 2.f);
}

TEST(PreferencesTest, TheFacadeReachesTheStoreInUse) {
    PreferencesStore store;
    Prefs::Use(&store);
    // Writes through the facade must show up in the local store and the other way round, which
    // proves that the facade works on the store it was given and not on a copy.
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2.5f);
    Prefs::SetString("c", "three");
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetFloat("b"), 2.5f);
    EXPECT_EQ(Prefs::GetString("c"), "three");
    Prefs::DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    Prefs::DeleteAll();
    EXPECT_TRUE(store.Values().empty());
    // The store is a local, so the facade has to let go of it before the test returns, or later
    // calls would reach a destroyed object. After a null, Store() still yields a reference, to
    // another store.
    Prefs::Use(nullptr);
    EXPECT_NE(&Prefs::Store(), &store);
}

TEST(PreferencesTest, SaveAndLoadKeepEveryValueExactly) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // Values that a trip through decimal text easily damages: 0.1 and 1/3 have no exact binary
    // form, 16777217 is 2^24 + 1 and already becomes 16777216 as a float, the denormal can be
    // flushed to zero, and JSON has no literal for the infinities.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.f / 3.f,
                                       16777217.f,
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // Quotes, backslashes, control characters and multi-byte characters test the escaping. The
    // text "nan" must stay a string although a float NaN is saved too, and the last text looks
    // like a typed entry of the file itself.
    const std::vector<std::string> texts = {"", "plain", "with \"quotes\" and \\backslash\\", "line\nbreak\ttab",
                                            "héros ✓ 🗡", "nan", "{\"int\": 1}"};
    {
        PreferencesStore store(file);
        // The file does not exist yet, which counts as a successful load.
        ASSERT_TRUE(store.Load());
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        // NaN stays out of the array because its bits are not compared; below, isnan is enough.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < texts.size(); ++i) store.SetString("text" + std::to_string(i), texts[i]);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetString("clé \"étrange\"", "value");
        store.Save();
        EXPECT_FALSE(store.Dirty());
    }
    PreferencesStore loaded(file);
    ASSERT_TRUE(loaded.Load());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // The default 42 is not among the saved floats, so a lost key cannot pass by chance.
        const float f = loaded.GetFloat("float" + std::to_string(i), 42.f);
        // Compared byte by byte because == treats -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&f, &floats[i], sizeof f), 0) << i << ": " << f << " for " << floats[i];
    }
    EXPECT_TRUE(std::isnan(loaded.GetFloat("nan")));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(loaded.GetString("text" + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(loaded.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(loaded.GetString("clé \"étrange\""), "value");
    // Ten floats and the NaN, seven texts, then min, max and the accented key: 10 + 1 + 7 + 3 = 21
    // entries. An extra or merged key would change the count.
    EXPECT_EQ(loaded.Values().size(), floats.size() + 1 + texts.size() + 3);
    EXPECT_FALSE(loaded.Dirty());
}

// Saves twice so that the second write has to replace an existing file. Listing the whole folder
// then reveals a leftover from either write, whatever its name.
TEST(PreferencesTest, SavingWritesOneFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    PreferencesStore store(folder / "prefs.json");
    store.SetInt("a", 1);
    store.Save();
    store.SetInt("a", 2);
    store.Save();
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"prefs.json"});
    PreferencesStore loaded(folder / "prefs.json");
    loaded.Load();
    EXPECT_EQ(loaded.GetInt("a"), 2);
}

// A missing file is success and not a bad file: nothing is kept aside, and loading does not create
// the file.
TEST(PreferencesTest, AMissingFileIsAnEmptyStore) {
    TempFolder folder;
    PreferencesStore store(folder / "none.json");
    EXPECT_TRUE(store.Load());
    EXPECT_TRUE(store.Values().empty());
    EXPECT_FALSE(store.KeptAsidePath());
    EXPECT_FALSE(Files::Exists(folder / "none.json"));
}

struct BadFileCase {
    const char* name;
    const char* content;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class PreferencesBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(PreferencesBadFileTest, IsReportedKeptAsideAndNeverOverwritten) {
    const BadFileCase& c = GetParam();
    TempFolder folder;
    const auto file = folder / "prefs.json";
    Files::WriteAtomic(file, c.content);
    LogCapture log;
    PreferencesStore store(file);
    // Set before the load to show that a failed Load also empties what the store already held.
    store.SetInt("stale", 1);
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.Values().empty());
    EXPECT_EQ(store.GetInt("good", -1), -1);  // not even the readable keys of a bad file are taken
    EXPECT_TRUE(log.Has(LogType::Warning, "prefs.json"));
    ASSERT_TRUE(store.KeptAsidePath());
    EXPECT_EQ(*store.KeptAsidePath(), folder / "prefs.json.unreadable");
    EXPECT_EQ(Read(folder / "prefs.json.unreadable"), c.content);
    // The bad file is moved and not copied, which leaves its path free for the next save.
    EXPECT_FALSE(Files::Exists(file));

    store.SetInt("fresh", 2);
    store.Save();
    // The save went to the original path; the kept file must still hold its bytes unchanged.
    EXPECT_EQ(Read(folder / "prefs.json.unreadable"), c.content);
    PreferencesStore reread(file);
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("fresh"), 2);
}

// The cases run from text that is not JSON to valid JSON of the wrong shape. Each entry under
// "values" must be an object with exactly one known type name, so {} fails and so does {"int": 1,
// "float": 2}. 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits instead of
// refused. Where a valid "good" key stands beside a bad one, the test shows that a load takes
// everything or nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesBadFileTest,
    ::testing::Values(BadFileCase{"Garbage", "\x01\x02 not json at all {"},
                      BadFileCase{"Truncated", R"({"values": {"good": {"int": 1}, "x": {"int")"},
                      BadFileCase{"Empty", ""},
                      BadFileCase{"AnArray", "[1, 2, 3]"},
                      BadFileCase{"NoValues", R"({"version": 1})"},
                      BadFileCase{"ValuesNotAnObject", R"({"values": 3})"},
                      BadFileCase{"IntOfTheWrongType", R"({"values": {"good": {"int": 1}, "bad": {"int": "x"}}})"},
                      BadFileCase{"IntTooLarge", R"({"values": {"good": {"int": 1}, "bad": {"int": 4294967296}}})"},
                      BadFileCase{"IntWithAFraction", R"({"values": {"bad": {"int": 1.5}}})"},
                      BadFileCase{"FloatText", R"({"values": {"bad": {"float": "fast"}}})"},
                      BadFileCase{"StringOfTheWrongType", R"({"values": {"bad": {"string": 5}}})"},
                      BadFileCase{"UnknownType", R"({"values": {"bad": {"bool": true}}})"},
                      BadFileCase{"TwoTypes", R"({"values": {"bad": {"int": 1, "float": 2}}})"},
                      BadFileCase{"NoType", R"({"values": {"bad": {}}})"},
                      BadFileCase{"BareValue", R"({"values": {"bad": 3}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// What cannot be a preferences file is refused at once (a FIFO would block the start, a device or
// a huge file would fill the memory) and kept aside like any unreadable one.
TEST(PreferencesTest, AFileThatCannotBePreferencesIsKeptAsideWithoutBlocking) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // Text that the logged warning must contain.
        const char* reason;
    };
    // The sparse file is one byte over the limit, the smallest size that must be refused. The
    // folder gets a child so that it is not empty when it is moved.
    const Case cases[] = {
        {"a FIFO", OddFiles::Fifo, "a FIFO"},
        {"a link to /dev/zero", OddFiles::EndlessDevice, "a character device"},
        {"a sparse file", [](const auto& path) { OddFiles::Sparse(path, Files::MaxBytes(Files::Kind::Preferences) + 1); },
         "more than a preferences file may weigh"},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }, "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.json";
        c.make(file);
        LogCapture log;
        PreferencesStore store(file);
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.Values().empty());
        EXPECT_TRUE(log.Has(LogType::Warning, c.reason));
        ASSERT_TRUE(store.KeptAsidePath());
        // symlink_status looks at the link itself, so a link that was kept aside is judged without
        // following it to its device.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(*store.KeptAsidePath())));
        // The path has to be usable again: a save makes a regular file there, and a new store
        // reads it back.
        store.SetInt("fresh", 2);
        store.Save();
        PreferencesStore reread(file);
        EXPECT_TRUE(reread.Load());
        EXPECT_EQ(reread.GetInt("fresh"), 2);
    }
}

TEST(PreferencesTest, ASecondBadFileGoesBesideTheFirst) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    LogCapture log;
    Files::WriteAtomic(file, "first bad");
    PreferencesStore store(file);
    EXPECT_FALSE(store.Load());
    Files::WriteAtomic(file, "second bad");
    // The same store loads again while the first ".unreadable" name is taken, so this file gets
    // the suffix ".2" and the first is not overwritten. KeptAsidePath then reports the latest one.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(*store.KeptAsidePath(), folder / "prefs.json.unreadable.2");
    EXPECT_EQ(Read(folder / "prefs.json.unreadable"), "first bad");
    EXPECT_EQ(Read(folder / "prefs.json.unreadable.2"), "second bad");
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

// Works on text alone, without a file. Unlike Load, which returns false, Parse throws on bad
// input.
TEST(PreferencesTest, ParseAndSerializeAreEachOthersInverse) {
    std::map<std::string, PreferencesStore::Value> values{{"i", std::int32_t{-4}}, {"f", 2.5f}, {"s", std::string("x")}};
    EXPECT_EQ(PreferencesStore::Parse(PreferencesStore::Serialize(values)), values);
    EXPECT_THROW(PreferencesStore::Parse("{"), std::runtime_error);
    EXPECT_THROW(PreferencesStore::Parse(R"({"values": {"k": {"float": "x"}}})"), std::runtime_error);
    try {
        PreferencesStore::Parse(R"({"values": {"volume": {"int": "loud"}}})");
        // Reached only if Parse returns, which would mean the bad text was accepted.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message has to name the key at fault, so that the bad entry can be found in the
        // file.
        EXPECT_THAT(e.what(), HasSubstr("volume"));
    }
}
