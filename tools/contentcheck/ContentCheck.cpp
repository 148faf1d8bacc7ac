#include "tools/contentcheck/ContentCheck.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/GameComponents.h"
#include "game/world/FabricDataTool.h"

ContentReport CheckContent(const std::filesystem::path& dataFolder) {
    // The check is no game of the player's: its engine reads its preferences from a folder of its
    // own, writes nothing, and the folder goes afterwards.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("herobase-content-check-" + std::to_string(::getpid()));
    ContentReport report;
    {
        EngineOptions options;
        options.dataDir = scratch;
        // Templates are built with the engine's and the game's components known.
        Engine engine(options);
        engine.KeepStoredFiles();
        RegisterGameComponents();
        TemplateLibrary templates;
        templates.LoadFolder(dataFolder / "templates");
        // The catalogue's own load and check, as at the game's start; its handles go with it.
        FabricDataTool catalogue(dataFolder, &SpriteLibrary::Default(), &templates);
        report = catalogue.Load();
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return report;
}
