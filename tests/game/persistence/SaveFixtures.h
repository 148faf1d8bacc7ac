#pragma once
// Save files written by the desktop runtime's own binary formatter for the reference records
// (tests/interop/SaveFiles.cs, "write"): an inventory of 8 wood at order 0, an equipped slime bow
// at order 1 and a slime helmet at order 2 with a deck of Empty and HedgehogBossKilled; and the
// skins Hero (1, equipped) and Frog (0).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::string FormatterFile(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(HEROBASE_TESTS_DIR) / "game" / "persistence" / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the one occurrence of `from` in `bytes`; throws when there is not exactly one.
inline std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos || bytes.find(from, at + 1) != std::string::npos)
        throw std::logic_error("the fixture does not hold that byte sequence exactly once");
    return bytes.replace(at, from.size(), to);
}
