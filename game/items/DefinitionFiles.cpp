/*
 * Gathers the paths in whatever order the directory walk yields them, then sorts. Comparing
 * generic_string, which uses forward slashes, keeps the order independent of the platform's
 * separator.
 */
#include "game/items/DefinitionFiles.h"

#include <algorithm>

std::vector<std::filesystem::path> DefinitionFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
    return files;
}
