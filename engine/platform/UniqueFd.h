#pragma once
// A file descriptor with one owner: closed when the owner goes, so that no path out of a
// function (an early return, an exception) leaks it.

#include <unistd.h>

#include <utility>

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : _fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    ~UniqueFd() { Reset(); }

    int Get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }
    // Closes now and reports whether the close succeeded (a failed close can mean lost data);
    // afterwards the descriptor is empty.
    bool Close() {
        if (_fd < 0) return true;
        return ::close(std::exchange(_fd, -1)) == 0;
    }

private:
    void Reset() {
        if (_fd >= 0) ::close(std::exchange(_fd, -1));
    }

    int _fd = -1;
};
