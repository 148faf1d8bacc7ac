#pragma once
// The definition files below a folder, in the order the catalogue loads them: every *.json file,
// recursively, sorted by full path (so zone1 before zone2, and names in byte order within a
// folder). Constant handles bind to the first definition whose name contains theirs, so this
// order is part of the content's contract. A missing folder has no files.

#include <filesystem>
#include <vector>

std::vector<std::filesystem::path> DefinitionFiles(const std::filesystem::path& folder);
