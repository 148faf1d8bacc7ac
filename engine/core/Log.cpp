/*
 * Funnels every message through Write, which numbers it, echoes it if asked, stores it in a
 * bounded history and then calls the listeners. All of this works on one shared LogState, which
 * also carries the flag that stops listeners from triggering each other.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
struct LogState {
    CallbackList<const std::string&, const std::string&, LogType> listeners;
    std::deque<LogMessage> history;
    bool echo = true;
    bool delivering = false;
    std::uint64_t sequence = 0;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "info";
}

void Log::Info(std::string_view text) { Write(LogType::Info, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }

void Log::Exception(const std::exception& error, std::string_view where) {
    Write(LogType::Exception, error.what(), where);
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogState& s = State();
    // Incremented before use, so the first message gets 1; clearing the history does not restart
    // the count.
    LogMessage message{type, std::string(text), std::string(stackTrace), ++s.sequence};
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.text.c_str());
    // The history gets a copy; listeners are given the local message, which stays valid even if
    // one of them clears the history.
    s.history.push_back(message);
    // With 256 kept, the 257th message pushes out the oldest.
    if (s.history.size() > HistorySize) s.history.pop_front();
    // A listener that fails must not take the game down, nor log its way into endless recursion.
    if (s.delivering) return;
    // While this is set, a message logged by a listener is still echoed and stored but is not
    // delivered.
    s.delivering = true;
    s.listeners.InvokeEach([](const std::exception& e) { std::fprintf(stderr, "[error] log listener failed: %s\n", e.what()); },
                           message.text, message.stackTrace, type);
    s.delivering = false;
}

CallbackList<const std::string&, const std::string&, LogType>& Log::MessageReceived() { return State().listeners; }
const std::deque<LogMessage>& Log::History() { return State().history; }
void Log::ClearHistory() { State().history.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
bool Log::Echo() { return State().echo; }
