#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<int> Parse(std::vector<std::string> args, AppOptions& options) {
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
    EXPECT_FLOAT_EQ(o.frameTime, 1.f / 60.f);
}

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
    };
    for (const Case& c : cases) {
        AppOptions o;
        EXPECT_EQ(Parse(c.args, o), c.exitCode) << c.args.front();
    }
}

}  // namespace
