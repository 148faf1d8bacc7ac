#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Template.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// A start on content that does not load stops with the file and the field, and leaves the
// player's folder as it was.
TEST(GameSessionTest, ContentThatDoesNotLoadStopsTheStartAndWritesNothing) {
    TempFolder data;
    TempFolder playerFolder;
    std::filesystem::create_directories(data / "items/zone1");
    std::filesystem::create_directories(data / "templates");
    std::ofstream(data / "items/zone1/GelData.json") << R"({"uid": 1000001, "type": ["material"], "canStak": true})";
    {
        PreferencesStore stored(playerFolder / "preferences.json");
        stored.SetInt("music", 1);
        stored.Save();
    }
    const auto before = std::filesystem::last_write_time(playerFolder / "preferences.json");

    LogCapture quiet;
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    Resources::OverrideDataFolder(data.Path());
    TemplateLibrary::ResetDefault();
    AppOptions options;
    options.headless = true;
    options.dataDir = playerFolder.Path().string();
    std::string message;
    try {
        GameSession session(options);
    } catch (const std::exception& e) {
        message = e.what();
    }
    Resources::OverrideDataFolder({});
    TemplateLibrary::ResetDefault();
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();

    EXPECT_NE(message.find("items/zone1/GelData.json"), std::string::npos) << message;
    EXPECT_NE(message.find("canStak"), std::string::npos) << message;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(playerFolder.Path())) ++files;
    EXPECT_EQ(files, 1) << "only the preferences file that was there";
    EXPECT_EQ(std::filesystem::last_write_time(playerFolder / "preferences.json"), before);
}

}  // namespace
