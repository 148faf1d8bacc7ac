#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const fs::path& path, const char* what) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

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
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        std::error_code ignored;
        if (ProcessEnded(std::stol(digits))) fs::remove(it->path(), ignored);
    }
}
}  // namespace

void Files::WriteAtomic(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += TempMark + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(temp, "cannot create");
    try {
        WriteAllFd(fd, content, temp);
        if (::fsync(fd) != 0) Fail(temp, "cannot flush");
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        Fail(temp, "cannot close");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        Fail(path, "cannot replace");
    }
    // Make the rename itself durable.
    if (path.has_parent_path()) {
        const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    RemoveStaleTemps(path);
}

void Files::Append(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) Fail(path, "cannot open");
    try {
        WriteAllFd(fd, content, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

bool Files::ReadAll(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

fs::path Files::KeepAside(const fs::path& path) {
    fs::path target = path;
    target += ".unreadable";
    for (int n = 2; Exists(target); ++n) {
        target = path;
        target += ".unreadable." + std::to_string(n);
    }
    fs::rename(path, target);
    return target;
}
