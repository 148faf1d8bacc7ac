// herobase: the game in a window, or headless with the console (--headless).

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"
#include "app/OutputFile.h"
#include "app/PrintableText.h"
#include "app/TemporaryDataFolder.h"
#include "app/WindowRun.h"
#include "engine/platform/DataFolder.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    try {
        // The bot's and the demo's runs keep what they store in a folder of their own, removed at
        // the end: the player's saves are neither read nor written.
        const bool temporary = !options.PlaysThePlayersGame() && options.dataDir.empty();
        if (!options.recordFile.empty()) {
            try {
                if (temporary && !std::filesystem::path(options.recordFile).has_parent_path())
                    throw std::invalid_argument("this run's data folder is temporary and removed at the end; give a path "
                                                "with a folder (./" + options.recordFile + ") or --data-dir");
                const std::filesystem::path data = options.dataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.dataDir);
                options.recordFile = OutputFile::Resolve(options.recordFile, data, OutputFile::RecordingFolder, options.force).string();
            } catch (const std::invalid_argument& e) {
                std::fprintf(stderr, "herobase: --record: %s\n", Printable(e.what()).c_str());
                return 2;
            }
        }
        std::optional<TemporaryDataFolder> scratch;
        if (temporary) {
            options.dataDir = scratch.emplace().Path().string();
            options.temporaryDataDir = true;
        }
        // The bot and the demo play headless: no window, no sound.
        if (!options.PlaysThePlayersGame()) options.headless = true;
        if (options.headless) return RunHeadless(options);
        return RunWindow(options);
    } catch (const std::exception& e) {
        // A start that cannot go on (an unreadable recording, content that does not load).
        std::fprintf(stderr, "herobase: %s\n", Printable(e.what(), true).c_str());
        return 1;
    }
}
