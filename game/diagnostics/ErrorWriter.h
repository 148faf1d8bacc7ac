#pragma once
// The error log: every error and exception the engine's log hears is appended to "Errors.txt" in
// the data folder as three lines (the local time "2026-12-18T00:06:48", the message, the stack
// trace, which may be empty or span several lines), so that a player's report can carry them.
// Warnings and plain messages are not written. The writer never throws back into the code that
// logged: a failure to write becomes a plain log message.

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Log.h"

class ErrorWriter final : public Component {
public:
    static constexpr const char* FILE_NAME = "Errors.txt";

    // Subscribed to the log while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
    // Appends the three lines of one error, creating the file when missing.
    static void LogError(const std::string& condition, const std::string& stackTrace);

    static std::filesystem::path FilePath();
    // The first line of an entry: "yyyy-MM-ddTHH:mm:ss".
    static std::string FormatTime(const std::tm& local);
    // The last `count` lines of the log, oldest first; none when there is no log. Throws
    // Files::ReadError when the log cannot be read.
    static std::vector<std::string> LastLines(std::size_t count);

private:
    Connection _logConnection;
};
