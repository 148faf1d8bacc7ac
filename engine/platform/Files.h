#pragma once
// File helpers for everything the game keeps on disk. Writes go to a temporary file in the same
// folder that is flushed and renamed over the old one, so a reader finds either the old content
// or the new, never a torn mix.

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {
// Throws std::runtime_error (with the path and the reason) when the write fails; the old file is
// then untouched. A successful write also removes the temporary copies of the same file that
// writers killed mid-write left behind.
void WriteAtomic(const std::filesystem::path& path, std::string_view content);
// Appends, creating the file and its folder when missing. Throws on failure.
void Append(const std::filesystem::path& path, std::string_view content);
// False when the file does not exist or cannot be read.
bool ReadAll(const std::filesystem::path& path, std::string& out);
bool Exists(const std::filesystem::path& path);
// Removes the file if it exists; returns whether one was removed.
bool Delete(const std::filesystem::path& path);
// Moves a file that could not be read out of the way, to "<name>.unreadable" (or
// "<name>.unreadable.2", ... when that is taken), and returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& path);
}  // namespace Files
