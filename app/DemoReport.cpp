/*
 * Sums up a finished run from the log history, the service registry, the scene and the catalogue,
 * and prints it to standard output. All the figures are gathered first and then go out either as
 * one JSON line or as a few lines of text.
 */
#include "app/DemoReport.h"

#include <cstdio>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/frame/ToolBox.h"
#include "game/world/FabricDataTool.h"

void PrintDemoReport(GameSession& session, bool json, bool temporaryDataFolder) {
    std::size_t warnings = 0, errors = 0;
    // Counts what the history still holds, and it keeps only the newest messages. Exceptions are
    // added to the errors, so two errors and one exception give 3.
    for (const LogMessage& m : Log::History()) {
        if (m.type == LogType::Warning) ++warnings;
        if (m.type == LogType::Error || m.type == LogType::Exception) ++errors;
    }
    const std::vector<std::string> services = ToolBox::RegisteredNames();
    std::string names;
    for (const std::string& n : services) names += (names.empty() ? "" : ", ") + n;
    Scene& scene = session.GetEngine().GetScene();
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    // Without a catalogue both counts are 0, so the report can be printed even when that service
    // is not there.
    const std::size_t items = catalogue ? catalogue->items.size() : 0, persons = catalogue ? catalogue->persons.size() : 0;
    if (json) {
        nlohmann::json out = {{"demo", true},
                              {"seed", session.GetEngine().Seed()},
                              {"frames", Time::FrameCount()},
                              {"time", Console::JsonNumber(Time::TimeSinceStart())},
                              {"services", services},
                              {"catalogue", {{"items", items}, {"actors", persons}}},
                              {"objects", scene.ObjectCount()},
                              {"warnings", warnings},
                              {"errors", errors}};
        // The field is present only when true; a reader takes its absence as false.
        if (temporaryDataFolder) out["temporaryDataFolder"] = true;
        std::puts(out.dump().c_str());
        // Returning here keeps the plain text out of the JSON output.
        return;
    }
    std::puts(fmt::format("Hero Base headless demo (seed {})", session.GetEngine().Seed()).c_str());
    std::puts(fmt::format("  ran {} frames, {:.1f} s of game time", Time::FrameCount(), Time::TimeSinceStart()).c_str());
    std::puts(fmt::format("  services running: {} ({})", services.size(), names).c_str());
    std::puts(fmt::format("  catalogue: {} item and {} actor definitions", items, persons).c_str());
    std::puts(fmt::format("  scene objects: {}", scene.ObjectCount()).c_str());
    std::puts(fmt::format("  log: {} warnings, {} errors", warnings, errors).c_str());
}
