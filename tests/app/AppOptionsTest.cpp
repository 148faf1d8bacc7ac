/*
 * Checks how command lines turn into run options. Tests feed argument lists to the parser, mostly
 * through one helper that hides its output, and read either the filled options or the returned
 * exit code. An empty result means that the run goes ahead; 0 and 2 both mean that the program
 * stops.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<int> Parse(std::vector<std::string> args, AppOptions& options) {
    // The parser expects the program name first. It goes in before the pointers are taken, since
    // inserting moves the strings.
    args.insert(args.begin(), "herobase");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto result = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return result;
}

TEST(AppOptions, ReadsTheHeadlessRun) {
    AppOptions o;
    // The optional is tested, not a number: it must be empty, as even exit code 0 would count as
    // true here.
    EXPECT_FALSE(Parse({"--headless", "--seed", "7", "--frames", "120", "--exec", "a.txt", "--exec", "-", "--data-dir", "d",
                        "--json"},
                       o));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.frames, 120);
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.execFiles, (std::vector<std::string>{"a.txt", "-"}));
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.json);
}

TEST(AppOptions, DefaultsLeaveTheSeedToTheRun) {
    AppOptions o;
    EXPECT_FALSE(Parse({}, o));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.seedGiven);
    EXPECT_DOUBLE_EQ(o.frameTime, 1.0 / 60.0);
}

// Some refused values are well formed and fail only on range: 2000000000 frames still fits a
// 32-bit int, and 10000000 s at 0.001 s a frame would be 10000000000 frames. At the default frame
// time, 0.001 s is 0.06 of a frame and rounds to none.
TEST(AppOptions, HelpSucceedsAndBadArgumentsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"--help"}, 0},
        {{"--bogus"}, 2},
        {{"--frames", "0"}, 2},
        {{"--frames", "ten"}, 2},
        {{"--seconds", "-1"}, 2},
        {{"--frames", "5", "--seconds", "2"}, 2},
        {{"--seed", "-1"}, 2},
        {{"--seed", "12x"}, 2},
        {{"--frame-time", "1"}, 2},
        // Numbers are finite and in range.
        {{"--seconds", "nan"}, 2},
        {{"--seconds", "inf"}, 2},
        {{"--seconds", "1e400"}, 2},
        {{"--seconds", "5s"}, 2},
        {{"--seconds", "0.001"}, 2},  // less than half a frame: no frame at all
        {{"--seconds", "10000000", "--frame-time", "0.001"}, 2},  // more frames than a run plays
        {{"--frame-time", "nan"}, 2},
        {{"--frame-time", "-inf"}, 2},
        {{"--frame-time", "0"}, 2},
        {{"--frames", "nan"}, 2},
        {{"--frames", "2000000000"}, 2},
        // An empty name would quietly stand for the default.
        {{"--data-dir", ""}, 2},
        {{"--exec", ""}, 2},
        {{"--level", ""}, 2},
        {{"--record", ""}, 2},
        {{"--replay", ""}, 2},
        {{"--force"}, 2},  // --force only goes with --record
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string shown;
        // Brackets keep an empty argument visible in the failure text, as in "[--exec] [] ".
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        EXPECT_EQ(Parse(c.args, o), c.exitCode) << shown;
    }
}

// The argument vector is built by hand because Parse throws the captured error text away, and here
// that text is what matters.
TEST(AppOptions, UsageErrorsShowTheArgumentWithItsControlCharactersEscaped) {
    AppOptions o;
    std::vector<std::string> args{"herobase", "--seconds", "\x1b[2J5"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o), 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Two checks are needed: the raw escape byte must be gone, and its readable form must stand in
    // its place rather than the argument being dropped.
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_NE(printed.find("\\x1B[2J5"), std::string::npos) << printed;
}

// A run by time plays the nearest whole number of frames: a long run does not lose frames to
// adding up frame times.
TEST(AppOptions, SecondsBecomeTheNearestWholeNumberOfFrames) {
    struct Case {
        std::vector<std::string> args;
        long long frames;
    } cases[] = {
        {{"--seconds", "360000"}, 21600000},
        {{"--seconds", "60"}, 3600},
        {{"--seconds", "0.01"}, 1},  // 0.6 of a frame
        {{"--seconds", "1", "--frame-time", "0.03"}, 33},
        {{"--seconds", "10000000"}, 600000000},
    };
    // For example, 1 s at 0.03 s a frame is 33.3 frames and gives 33, while 0.01 s at the default
    // rate rounds up to 1.
    for (const Case& c : cases) {
        AppOptions o;
        ASSERT_FALSE(Parse(c.args, o)) << c.args[1];
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(o.seconds);
        EXPECT_EQ(FramesFor(*o.seconds, o.frameTime), c.frames) << c.args[1];
    }
}

}  // namespace
