#pragma once
// Save files written by the desktop runtime's own binary formatter for the reference records
// (tests/interop/SaveFiles.cs, "write"): an inventory of 8 wood at order 0, an equipped slime bow
// at order 1 and a slime helmet at order 2 with a deck of Empty and HedgehogBossKilled; and the
// skins Hero (1, equipped) and Frog (0).

#include <cstdint>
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

// A message of `count` objects of class "N", each holding a reference to the next in its member
// "next" (the first is the root, the last holds null): about 14 bytes an object.
inline std::string ChainMessage(int count) {
    auto i32 = [](std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    auto text = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
    const std::int32_t library = 0x7fff0000;
    std::string bytes = std::string(1, '\0') + i32(1) + i32(-1) + i32(1) + i32(0) + "\x0c" + i32(library) + text("L");
    bytes += "\x05" + i32(1) + text("N") + i32(1) + text("next") + "\x04" + text("N") + i32(library) + i32(library);
    bytes += "\x09" + i32(2);
    for (int id = 2; id <= count; ++id) bytes += "\x01" + i32(id) + i32(1) + (id < count ? "\x09" + i32(id + 1) : std::string("\x0a"));
    return bytes + "\x0b";
}

// Replaces the one occurrence of `from` in `bytes`; throws when there is not exactly one.
inline std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos || bytes.find(from, at + 1) != std::string::npos)
        throw std::logic_error("the fixture does not hold that byte sequence exactly once");
    return bytes.replace(at, from.size(), to);
}
