#pragma once
// Collects the log messages written while it lives, and keeps the standard-error echo quiet for
// tests that expect errors.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    struct Entry {
        LogType type;
        std::string text;
        std::string where;
    };

    LogCapture() : _echo(Log::Echo()) {
        Log::SetEcho(false);
        _id = Log::MessageReceived().Add(
            [this](const std::string& text, const std::string& where, LogType type) { entries.push_back({type, text, where}); });
    }
    ~LogCapture() {
        Log::MessageReceived().Remove(_id);
        Log::SetEcho(_echo);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t Count(LogType type) const {
        std::size_t n = 0;
        for (const Entry& e : entries) n += e.type == type;
        return n;
    }
    // Whether a message of this type has the fragment in its text or in where it was caught.
    bool Has(LogType type, std::string_view fragment) const {
        for (const Entry& e : entries)
            if (e.type == type && (e.text.find(fragment) != std::string::npos || e.where.find(fragment) != std::string::npos))
                return true;
        return false;
    }

    std::vector<Entry> entries;

private:
    bool _echo;
    CallbackId _id = 0;
};
