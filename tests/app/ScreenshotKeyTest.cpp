#include "app/ScreenshotKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Console.h"
#include "app/ConsoleOverlay.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

class ScreenshotKeyTest : public EngineFixture {
protected:
    Console console;
};

// The key writes into screenshots/ of the data folder at the next frame and says so once; with the
// console open the console shows it too, closed it stays out of the way.
TEST_F(ScreenshotKeyTest, WritesTheNextFrameLogsItOnceAndAnswersInAnOpenConsole) {
    ConsoleOverlay overlay(console);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "console open" : "console closed");
        overlay.SetOpen(open);
        LogCapture log;
        const std::filesystem::path file = TakeKeyScreenshot(*engine, overlay);
        EXPECT_EQ(file.parent_path(), engine->DataPath() / "screenshots");
        Step();
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        const auto mentions = std::count_if(log.entries.begin(), log.entries.end(), [&](const LogCapture::Entry& e) {
            return e.text.find(file.filename().string()) != std::string::npos;
        });
        EXPECT_EQ(mentions, 1);
        const bool shown = !overlay.Lines().empty() && overlay.Lines().back() == "screenshot " + file.string();
        EXPECT_EQ(shown, open);
        std::filesystem::remove(file);  // the next one may fall in the same second and frame
    }
}

}  // namespace
