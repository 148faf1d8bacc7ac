#pragma once
// Starts the game headless on a data folder of a test's own, with a player's folder of its own,
// and reports what stopped the start ("" when it started). The services and the default
// template library are reset before and after, so the next test starts clean.

#include <exception>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "tests/support/LogCapture.h"

inline std::string StartOnData(const std::filesystem::path& data, const std::filesystem::path& playerFolder) {
    LogCapture quiet;
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    Resources::OverrideDataFolder(data);
    TemplateLibrary::ResetDefault();
    AppOptions options;
    options.headless = true;
    options.dataDir = playerFolder.string();
    std::string stopped;
    try {
        GameSession session(options);
    } catch (const std::exception& e) {
        stopped = e.what();
    }
    Resources::OverrideDataFolder({});
    TemplateLibrary::ResetDefault();
    ToolBox::ResetForTests();
    ToolsResolver::ResetForTests();
    return stopped;
}
