#pragma once
// Where the console and the command line write the files they make (screenshots, recordings).
// A bare file name goes into its own folder of the data folder (`screenshots/`, `recordings/`),
// made when missing; a path with a folder part is used as given, and its folder must exist. A
// file the game keeps in the data folder (the saves, the preferences, the error log) is never
// overwritten, and any other existing file only with force.

#include <filesystem>
#include <string>

namespace OutputFile {
inline constexpr const char* ScreenshotFolder = "screenshots";
inline constexpr const char* RecordingFolder = "recordings";

// Returns the file to write. Throws std::invalid_argument with a message for the player (the
// given name shown with its control characters escaped) when it must not or cannot be written.
std::filesystem::path Resolve(const std::string& given, const std::filesystem::path& dataFolder, const char* folder,
                              bool force);
}  // namespace OutputFile
