#pragma once
// Things that can sit where the game expects a file it reads, for tests of what the game does
// with them: a FIFO (opening it for reading waits for a writer), a sparse file (a huge size that
// takes no room on the disk), a link to a device that never ends.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace OddFiles {
inline void Fifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the FIFO " + path.string());
}

inline void Sparse(const std::filesystem::path& path, std::uint64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    if (fd >= 0) ::close(fd);
    if (!sized) throw std::runtime_error("cannot make the sparse file " + path.string());
}

inline void EndlessDevice(const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }
}  // namespace OddFiles
