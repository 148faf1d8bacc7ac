/*
 * Reads, replaces, appends to, removes and sets aside files through POSIX descriptors, turning
 * failed system calls into exceptions that name the path and the reason. Read checks type and size
 * on the open descriptor before it takes any content. WriteAtomic goes through a temporary copy
 * named after the process, and that name is what later lets RemoveStaleTemps clear away copies
 * whose writer has died.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/UniqueFd.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t MiB = std::size_t{1} << 20;

std::string Reason(int error) { return std::strerror(error); }

// Takes the reason from errno, so it must be called straight after the system call that failed.
[[noreturn]] void Fail(const fs::path& path, const char* what) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + Reason(errno));
}

// A single write may accept only part of the content, so this goes on from where the last one
// stopped; a call interrupted by a signal is simply repeated.
void WriteAllFd(int fd, std::string_view content, const fs::path& path) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(path, "cannot write");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}
const char* const TempMark = ".tmp-";

// Whether process `pid` has ended (a process we may not signal still runs).
bool ProcessEnded(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The temporary copies of `path` that writers killed mid-write left behind ("save.dat.tmp-<pid>"
// of a process that has ended) are removed; those of running writers stay.
void RemoveStaleTemps(const fs::path& path) {
    const std::string prefix = path.filename().string() + TempMark;
    std::error_code error;
    // A bare file name has an empty parent path, which means the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // At most nine digits, so that the number fits a 32-bit process id and std::stol cannot
        // overflow. "save.dat.tmp-12x" is left alone, since its ending is not a process id.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        std::error_code ignored;
        if (ProcessEnded(std::stol(digits))) fs::remove(it->path(), ignored);
    }
}

const char* FileType(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void RefuseRead(const fs::path& path, const std::string& why, bool missing = false) {
    throw Files::ReadError("cannot read " + path.string() + ": " + why, missing);
}
}  // namespace

std::size_t Files::MaxBytes(Kind kind) {
    switch (kind) {
        case Kind::Save: return 4 * MiB;
        case Kind::Preferences: return 4 * MiB;
        case Kind::Definition: return 8 * MiB;
        case Kind::Template: return 8 * MiB;
        case Kind::Map: return 128 * MiB;
        case Kind::Image: return 64 * MiB;
        case Kind::Sound: return 64 * MiB;
        case Kind::Log: return 64 * MiB;
    }
    // Reached only by a value outside the enum; a cap of 0 then refuses any file with content.
    return 0;
}

const char* Files::KindName(Kind kind) {
    switch (kind) {
        case Kind::Save: return "a save";
        case Kind::Preferences: return "a preferences file";
        case Kind::Definition: return "a definition";
        case Kind::Template: return "a template";
        case Kind::Map: return "a map";
        case Kind::Image: return "an image";
        case Kind::Sound: return "a sound";
        case Kind::Log: return "a log";
    }
    return "a file";
}

std::string Files::Read(const fs::path& path, Kind kind) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the kind is checked on the
    // descriptor itself, so nothing can be swapped in between the check and the read.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        // Saved first, because building the message may itself change errno. ENOTDIR means that a
        // parent in the path is not a folder, so the file cannot exist either.
        const int error = errno;
        RefuseRead(path, Reason(error), error == ENOENT || error == ENOTDIR);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) RefuseRead(path, Reason(errno));
    if (!S_ISREG(info.st_mode)) RefuseRead(path, std::string("it is ") + FileType(info.st_mode) + ", not a regular file");
    const std::size_t cap = MaxBytes(kind);
    const auto size = static_cast<unsigned long long>(info.st_size);
    if (size > cap)
        RefuseRead(path, std::to_string(size) + " bytes is more than " + KindName(kind) + " may weigh (" + std::to_string(cap) + ")");
    // The size is a hint: a file that grows while it is read stops one byte past the cap.
    std::string content;
    // The spare byte lets the end of the file be seen without growing the buffer: for 100 bytes
    // the first read can fill 100 of 101, and the next returns 0. It also keeps the size above
    // zero, which the doubling below needs.
    content.resize(static_cast<std::size_t>(size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            // The buffer never exceeds cap + 1 bytes, so a full buffer of that size proves that
            // the file is too heavy. With a cap of 4 MiB, a file first seen at 3 MiB gets 3 MiB +
            // 1, then 4 MiB + 1 instead of double.
            if (content.size() > cap) RefuseRead(path, std::string("it grew past what ") + KindName(kind) + " may weigh");
            content.resize(std::min(cap + 1, content.size() * 2));
        }
        const ssize_t n = ::read(fd.Get(), content.data() + used, content.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            RefuseRead(path, Reason(errno));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    content.resize(used);
    return content;
}

std::optional<std::string> Files::ReadIfPresent(const fs::path& path, Kind kind) {
    try {
        return Read(path, kind);
    } catch (const ReadError& e) {
        // Only absence becomes an empty result; a file that is there but cannot be read still
        // throws, so callers do not mistake it for a first start.
        if (e.Missing()) return std::nullopt;
        throw;
    }
}

void Files::WriteAtomic(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path temp = path;
    // The copy stays in the target's folder because a rename cannot cross file systems, and the
    // process id keeps writers in different processes apart.
    temp += TempMark + std::to_string(::getpid());
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd) Fail(temp, "cannot create");
    try {
        WriteAllFd(fd.Get(), content, temp);
        // The content must reach the disk before the rename; otherwise a crash could leave the
        // final name on an empty or partial file.
        if (::fsync(fd.Get()) != 0) Fail(temp, "cannot flush");
        if (!fd.Close()) Fail(temp, "cannot close");
        if (::rename(temp.c_str(), path.c_str()) != 0) Fail(path, "cannot replace");
    } catch (...) {
        fd.Close();
        ::unlink(temp.c_str());
        throw;
    }
    // Make the rename itself durable.
    if (path.has_parent_path()) {
        UniqueFd folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A failure here is ignored, as the new content is already in place under its final name.
        if (folder) ::fsync(folder.Get());
    }
    RemoveStaleTemps(path);
}

void Files::Append(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Non-blocking, so that a FIFO without a reader fails to open instead of hanging; one that
    // does open is refused by the type check below.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) Fail(path, "cannot open");
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail(path, "cannot inspect");
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("cannot append to " + path.string() + ": it is " + FileType(info.st_mode));
    WriteAllFd(fd.Get(), content, path);
    if (!fd.Close()) Fail(path, "cannot close");
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    // The status is that of a link itself, not its target. An error while looking gives false
    // rather than an exception.
    return fs::exists(fs::symlink_status(path, ec));
}

Files::Removal Files::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) == 0) return Removal::Removed;
    if (errno == ENOENT) return Removal::Missing;
    Fail(path, "cannot delete");
}

fs::path Files::KeepAside(const fs::path& path) {
    fs::path target = path;
    target += ".unreadable";
    // A rename would silently replace an existing file, so a free name is sought first:
    // "a.unreadable", then "a.unreadable.2", "a.unreadable.3" and so on.
    for (int n = 2; Exists(target); ++n) {
        target = path;
        target += ".unreadable." + std::to_string(n);
    }
    fs::rename(path, target);
    return target;
}
