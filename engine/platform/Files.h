#pragma once
// File helpers for everything the game keeps on disk. Writes go to a temporary file in the same
// folder that is flushed and renamed over the old one, so a reader finds either the old content
// or the new, never a torn mix. Every file the game reads goes through Read: only regular files
// are read, without blocking, and never more than their kind may weigh.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Files {
// What a file holds; it decides the most the file may weigh. The caps are far above anything
// the game writes or ships, and small enough that a wrong file cannot swell the game's memory.
enum class Kind { Save, Preferences, Definition, Template, Map, Image, Sound, Log };
std::size_t MaxBytes(Kind kind);
// "a save", "a preferences file", ...: for messages.
const char* KindName(Kind kind);

// A file that could not be read. The message names the file and says why.
class ReadError : public std::runtime_error {
public:
    ReadError(const std::string& what, bool missing) : std::runtime_error(what), _missing(missing) {}
    // The file (or a folder on its path) does not exist.
    bool Missing() const { return _missing; }

private:
    bool _missing;
};

// The whole content of the regular file at `path` (a symbolic link is followed). Throws
// ReadError when the file is missing, is not a regular file (a folder, a FIFO, a device), weighs
// more than MaxBytes(kind), or cannot be read. A FIFO or device never blocks the call.
std::string Read(const std::filesystem::path& path, Kind kind);
// As Read, but nothing when the file does not exist.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path, Kind kind);

// Throws std::runtime_error (with the path and the reason) when the write fails; the old file is
// then untouched. A successful write also removes the temporary copies of the same file that
// writers killed mid-write left behind.
void WriteAtomic(const std::filesystem::path& path, std::string_view content);
// Appends, creating the file and its folder when missing. Throws on failure.
void Append(const std::filesystem::path& path, std::string_view content);
// Whether anything (a file, a folder, a link even when it leads nowhere) is at `path`.
bool Exists(const std::filesystem::path& path);
// What a removal did.
enum class Removal { Removed, Missing };
// Removes the file if there is one. Throws std::runtime_error (with the path and the reason)
// when something is there that cannot be removed.
Removal Remove(const std::filesystem::path& path);
// Moves a file that could not be read out of the way, to "<name>.unreadable" (or
// "<name>.unreadable.2", ... when that is taken), and returns the new path. A link is moved
// itself, never what it leads to.
std::filesystem::path KeepAside(const std::filesystem::path& path);
}  // namespace Files
