/*
 * Follows errors from the log into a text file. While enabled, the writer component hears logged
 * errors and exceptions and appends an entry made of local time, message and stack trace. The
 * tests log directly, or let a component throw inside a frame, and then read the file back by
 * line, where an entry takes three lines unless its trace has more. LastLines and FormatTime are
 * static and are checked by their results.
 */
#include "game/diagnostics/ErrorWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

// A missing file gives an empty list. An empty line in the file is kept as an empty string, but
// the newline that ends the file adds no further line, so the counts in the tests are exact.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Uses the writer's own format so that the result can be compared with a stamp as text.
std::string LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ErrorWriter::FormatTime(local);
}

// A component whose every frame fails, as a broken part of the game would.
class ThrowsEveryFrame final : public Component {
public:
    void Update() override { throw std::runtime_error("the slime broke"); }
};

class ErrorWriterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        writer = GameObject::Create("errors")->AddComponent<ErrorWriter>();
    }
    std::vector<std::string> Lines() const { return ReadLines(ErrorWriter::FilePath()); }

    LogCapture quiet;  // keeps the expected errors off the test output
    ErrorWriter* writer = nullptr;
};

TEST_F(ErrorWriterTest, WritesErrorsAndExceptionsAsThreeLinesAndNothingElse) {
    EXPECT_EQ(ErrorWriter::FilePath(), folder / "Errors.txt");
    Log::Info("a plain message");
    Log::Warning("a warning");
    EXPECT_FALSE(std::filesystem::exists(ErrorWriter::FilePath())) << "only errors and exceptions are written";

    // The stamps have fixed-width fields from year down to second, so comparing them as strings
    // orders them by time.
    const std::string before = LocalNow();
    Log::Error("Inventory file unreadable");
    Log::Exception(std::out_of_range("key not found"), "Pool.Get");
    const std::string after = LocalNow();

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u) << "two entries, older first";
    const std::regex stamp(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
    // With three lines to an entry, the two stamps stand at 0 and 3.
    for (const std::size_t at : {0u, 3u}) {
        EXPECT_TRUE(std::regex_match(lines[at], stamp)) << lines[at];
        // The local time of the handling, between the clock readings around it.
        EXPECT_GE(lines[at], before);
        EXPECT_LE(lines[at], after);
    }
    EXPECT_EQ(lines[1], "Inventory file unreadable");
    EXPECT_EQ(lines[2], "") << "an error without a stack trace leaves its third line empty";
    EXPECT_EQ(lines[4], "key not found");
    EXPECT_EQ(lines[5], "Pool.Get");
}

TEST_F(ErrorWriterTest, TheFileOnlyGrowsAndAStackTraceMaySpanLines) {
    Files::Append(ErrorWriter::FilePath(), "an older session\n");
    Log::Write(LogType::Error, "first", "at Spawn()\nat Update()");
    Log::Error("second");
    const std::vector<std::string> lines = Lines();
    // One old line, then a stamp, a message and two trace lines, then the usual three. The second
    // entry therefore starts at 5 and its message is at 6.
    ASSERT_EQ(lines.size(), 1u + 4u + 3u);
    EXPECT_EQ(lines[0], "an older session");
    EXPECT_EQ(lines[2], "first");
    EXPECT_EQ(lines[3], "at Spawn()");
    EXPECT_EQ(lines[4], "at Update()");
    EXPECT_EQ(lines[6], "second");
}

TEST_F(ErrorWriterTest, HearsTheExceptionsOfComponentsThatTheEngineCatches) {
    GameObject::Create("broken")->AddComponent<ThrowsEveryFrame>();
    // The component throws in both frames, so the engine keeps updating it after the first failure
    // and the file gets two entries.
    Step(2);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "the slime broke");
    EXPECT_EQ(lines[4], "the slime broke");
}

TEST_F(ErrorWriterTest, HearsNothingOnceDisabledOrDestroyed) {
    // Switching takes effect at once, with no Step in between, so of the three errors only the
    // middle one leaves its three lines.
    writer->SetEnabled(false);
    Log::Error("while disabled");
    writer->SetEnabled(true);
    Log::Error("while enabled");
    GameObject::DestroyImmediate(&writer->gameObject());
    Log::Error("after the writer is gone");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "while enabled");
}

TEST_F(ErrorWriterTest, AFailedWriteBecomesAPlainLogMessage) {
    // A folder where the file should be: the append cannot open it.
    std::filesystem::create_directories(ErrorWriter::FilePath());
    // Emptied so that the history holds just the error at 0 and the report of the failed write at
    // 1.
    Log::ClearHistory();
    EXPECT_NO_THROW(Log::Error("cannot be written"));
    const std::deque<LogMessage>& history = Log::History();
    ASSERT_EQ(history.size(), 2u);
    // Info is a type the writer ignores, so its own report cannot start another write that fails
    // in turn.
    EXPECT_EQ(history[1].type, LogType::Info);
    EXPECT_NE(history[1].text.find("could not write the error log"), std::string::npos) << history[1].text;
}

TEST_F(ErrorWriterTest, LastLinesGivesTheTailOldestFirst) {
    EXPECT_TRUE(ErrorWriter::LastLines(10).empty()) << "no log yet";
    Log::Error("one");
    Log::Error("two");
    // The file holds stamp, one, empty, stamp, two, empty. The last four begin with the empty
    // trace line of the first entry, which puts the message two at index 2.
    const std::vector<std::string> tail = ErrorWriter::LastLines(4);
    ASSERT_EQ(tail.size(), 4u);
    EXPECT_EQ(tail[0], "");
    EXPECT_EQ(tail[2], "two");
    // Asking for more than there is gives the whole file, without padding.
    EXPECT_EQ(ErrorWriter::LastLines(100).size(), 6u);
    EXPECT_TRUE(ErrorWriter::LastLines(0).empty());
}

TEST(ErrorWriterTimeTest, FormatsFourDigitYearAndTwoDigitFields) {
    const struct {
        int year, month, day, hour, minute, second;
        const char* expected;
    } cases[] = {{2026, 12, 18, 0, 6, 48, "2026-12-18T00:06:48"}, {2025, 1, 5, 23, 59, 9, "2025-01-05T23:59:09"}};
    for (const auto& c : cases) {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so January 2025 is stored as 125 and
        // 0, and FormatTime has to add both back.
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        EXPECT_EQ(ErrorWriter::FormatTime(local), c.expected);
    }
}

}  // namespace
