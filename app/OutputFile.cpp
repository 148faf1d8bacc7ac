/*
 * Turns a file name given by the user into the path to write, or throws. The folder is settled
 * first, one way for a bare name and another for a path; then the result is checked against the
 * stored files, against being a folder, and last against an existing file, the one refusal that
 * force lifts. Apart from making the output folder for a bare name, nothing is written here.
 */
#include "app/OutputFile.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

#include "app/PrintableText.h"
#include "engine/core/Engine.h"
#include "game/diagnostics/ErrorWriter.h"
#include "game/persistence/LoadSave.h"

namespace fs = std::filesystem;

namespace {
// The files the game keeps at the top of the data folder; their temporary copies and the
// unreadable copies kept aside start with the same names.
bool IsStoredFile(const fs::path& file, const fs::path& dataFolder) {
    std::error_code error;
    // A bare name has no parent folder, so "." stands in for it. Both folders are resolved before
    // they are compared, so different spellings of one folder count as the same.
    const fs::path folder = fs::weakly_canonical(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error);
    if (error) return false;
    const fs::path data = fs::weakly_canonical(dataFolder, error);
    if (error || folder != data) return false;
    const std::string name = file.filename().string();
    // rfind from position 0 can match only at the start: a stored name with ".tmp" after it is
    // caught, one with a word before it is not.
    for (const char* stored : {LoadSave::FILE_NAME, LoadSave::SkinsFileName, ErrorWriter::FILE_NAME, PreferencesFileName})
        if (name.rfind(stored, 0) == 0) return true;
    return false;
}
}  // namespace

fs::path OutputFile::Resolve(const std::string& given, const fs::path& dataFolder, const char* folder, bool force) {
    const std::string shown = Printable(given);
    if (given.empty()) throw std::invalid_argument("the file name is empty");
    const fs::path path(given);
    fs::path file;
    if (!path.has_parent_path()) {
        // These two have no parent part either, yet they name folders.
        if (given == "." || given == "..") throw std::invalid_argument(fmt::format("\"{}\" is not a file name", shown));
        file = dataFolder / folder / path;
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error)
            throw std::invalid_argument(
                fmt::format("cannot make the folder {}: {}", Printable(file.parent_path().string()), error.message()));
    } else {
        file = path;
        if (!path.has_filename()) throw std::invalid_argument(fmt::format("{} names a folder, not a file", shown));
        std::error_code error;
        if (!fs::is_directory(path.parent_path(), error))
            throw std::invalid_argument(fmt::format("the folder {} does not exist", Printable(path.parent_path().string())));
    }
    // Written through a link, the file it points to would be replaced: both must be free to write.
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing and needs force.
    const bool exists = fs::exists(fs::symlink_status(file, error));
    const fs::path target = exists ? fs::weakly_canonical(file, error) : file;
    if (IsStoredFile(file, dataFolder) || IsStoredFile(target, dataFolder))
        throw std::invalid_argument(fmt::format("{} is a file the game keeps its saves, preferences or errors in; "
                                                "it is never overwritten",
                                                Printable(file.string())));
    if (exists && fs::is_directory(file, error)) throw std::invalid_argument(fmt::format("{} is a folder", Printable(file.string())));
    if (exists && !force)
        throw std::invalid_argument(fmt::format("{} already exists; add --force to overwrite it", Printable(file.string())));
    return file;
}
