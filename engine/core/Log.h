#pragma once
// The engine's debug log. Every message goes to the listeners (the error log of the diagnostics
// hears errors and exceptions there), to a short in-memory history the console shows, and, when
// echo is on, to standard error.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

enum class LogType { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogTypeName(LogType type);

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;
    std::string stackTrace;
    std::uint64_t sequence = 0;  // counts every message since the start, from 1
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An exception caught by the engine or by the game; the stack trace names where it was caught.
    static void Exception(const std::exception& error, std::string_view where = {});
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    // Called for every message: (text, stack trace, type).
    static CallbackList<const std::string&, const std::string&, LogType>& MessageReceived();

    static const std::deque<LogMessage>& History();
    static void ClearHistory();
    static constexpr std::size_t HistorySize = 256;

    static void SetEcho(bool echo);
    static bool Echo();
};
