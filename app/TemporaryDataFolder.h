#pragma once
// A data folder of the run's own, for runs that are not the player's game (the bot, the demo):
// made fresh under the system's temporary directory and removed, with everything in it, when the
// run ends, so that the player's saves and preferences are neither read nor written.

#include <filesystem>

class TemporaryDataFolder {
public:
    // The line a run's report ends with when it used one.
    static constexpr const char* ReportLine = "data folder: a temporary one, removed at the end (the player's saves were not touched)";

    // Throws std::runtime_error when no folder can be made.
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
