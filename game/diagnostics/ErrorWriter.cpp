/*
 * Listens to the log while enabled, lets errors and exceptions through and appends each to one
 * text file, which LastLines can read back. The file functions are static, so they work without a
 * live component.
 */
#include "game/diagnostics/ErrorWriter.h"

#include <deque>
#include <exception>
#include <sstream>

#include "engine/platform/Files.h"
#include "game/persistence/LoadSave.h"

void ErrorWriter::OnEnable() { _logConnection = Log::MessageReceived().Connect(this, &ErrorWriter::LogCallback); }

void ErrorWriter::OnDisable() { _logConnection.Reset(); }

void ErrorWriter::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Error || type == LogType::Exception) LogError(condition, stackTrace);
}

void ErrorWriter::LogError(const std::string& condition, const std::string& stackTrace) {
    try {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The reentrant form fills the caller's own struct instead of a buffer shared with other
        // code.
        localtime_r(&now, &local);
        Files::Append(FilePath(), FormatTime(local) + "\n" + condition + "\n" + stackTrace + "\n");
    } catch (const std::exception& e) {
        // A plain message: this writer does not hear those, so a broken disk cannot make it loop.
        Log::Info(std::string("ErrorWriter: could not write the error log: ") + e.what());
    }
}

std::filesystem::path ErrorWriter::FilePath() { return LoadSave::GetFilePath(FILE_NAME); }

std::string ErrorWriter::FormatTime(const std::tm& local) {
    char text[32];
    // strftime returns the length without the terminator, or 0 if the text does not fit; a
    // four-digit year makes 19 characters, well within the buffer.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, length);
}

std::vector<std::string> ErrorWriter::LastLines(std::size_t count) {
    if (count == 0) return {};
    const std::optional<std::string> text = Files::ReadIfPresent(FilePath(), Files::Kind::Log);
    if (!text) return {};
    std::istringstream in(*text);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
        // Keeps a sliding window: with count 2 and the lines a, b, c, pushing c makes three and
        // drops a, which leaves b and c in file order.
        if (lines.size() > count) lines.pop_front();
    }
    return {lines.begin(), lines.end()};
}
