#include "app/TemporaryDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

TemporaryDataFolder::TemporaryDataFolder() {
    // mkdtemp makes the folder under a name nobody else holds, with only the user's access.
    std::string pattern = (std::filesystem::temp_directory_path() / "herobase-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder in " + std::filesystem::temp_directory_path().string() +
                                 ": " + std::strerror(errno));
    _path = pattern;
}

TemporaryDataFolder::~TemporaryDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
