/*
 * Turns one typed line into one reply: Execute splits the line into words, finds the handler by
 * the first word, runs it on the rest and formats what comes back. Handlers report trouble by
 * throwing, and Execute turns standard exceptions into error replies, so the argument helpers can
 * simply throw ConsoleError. The only shared state is the command table and the JSON flag, which
 * chooses between the plain and the JSON form in both formatters.
 */
#include "app/Console.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

#include "app/PrintableText.h"

// Registering a name again replaces the earlier command.
void Console::Register(std::string name, std::string usage, std::string summary, Handler handler) {
    // The key is copied first because `name` is moved into the command in the same statement that
    // indexes the map.
    std::string key = name;
    _commands[key] = Command{std::move(name), std::move(usage), std::move(summary), std::move(handler)};
}

// Quotes may start or end inside a word: `say "a b"c` gives the words `say` and `a bc`. hasWord is
// kept apart from `current` so that "" yields an empty word instead of nothing.
Console::Args Console::Split(const std::string& line) {
    Args words;
    std::string current;
    bool inQuotes = false, hasWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash escapes only a quote or another backslash, inside quotes or out; before any
        // other character it stays as typed.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            current += line[++i];
            hasWord = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            hasWord = true;
        } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
            if (hasWord) words.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // word.
            current.clear();
            hasWord = false;
        } else {
            current += c;
            hasWord = true;
        }
    }
    if (inQuotes) throw ConsoleError("unclosed quote");
    if (hasWord) words.push_back(std::move(current));
    return words;
}

int Console::ParseInt(const std::string& text, const std::string& what) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12abc"; empty text and numbers too large
    // for an int set the error code.
    if (ec != std::errc() || end != text.data() + text.size())
        throw ConsoleError(fmt::format("{}: expected a whole number, got \"{}\"", what, text));
    return value;
}

float Console::ParseFloat(const std::string& text, const std::string& what) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", so finiteness needs its own test. The range check in the
    // overload below relies on it, since NaN would pass both comparisons.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw ConsoleError(fmt::format("{}: expected a number, got \"{}\"", what, text));
    return value;
}

int Console::ParseInt(const std::string& text, const std::string& what, int min, int max) {
    const int value = ParseInt(text, what);
    if (value < min || value > max) throw ConsoleError(fmt::format("{}: {} is out of range ({} to {})", what, value, min, max));
    return value;
}

float Console::ParseFloat(const std::string& text, const std::string& what, float min, float max) {
    const float value = ParseFloat(text, what);
    if (value < min || value > max) throw ConsoleError(fmt::format("{}: {} is out of range ({} to {})", what, value, min, max));
    return value;
}

// The bounds are inclusive, and `args` does not contain the command's own name.
void Console::ExpectCount(const Args& args, std::size_t min, std::size_t max, const std::string& usage) {
    if (args.size() < min || args.size() > max) throw ConsoleError("usage: " + usage);
}

double Console::JsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // Goes through the shortest text that reads back as the same float; a plain cast of 0.1f would
    // keep the float's rounding error in the double.
    return std::stod(fmt::format("{}", value));
}

std::string Console::Execute(const std::string& line) {
    Args words;
    try {
        words = Split(line);
    } catch (const ConsoleError& e) {
        return FormatError("", e.what());
    }
    if (words.empty() || words[0][0] == '#') return {};
    const std::string name = words[0];
    auto it = _commands.find(name);
    if (it == _commands.end()) return FormatError(name, fmt::format("unknown command \"{}\" (try help)", name));
    Args args(words.begin() + 1, words.end());
    try {
        return Format(name, it->second.handler(args));
    } catch (const ConsoleError& e) {
        return FormatError(name, e.what());
    } catch (const std::exception& e) {
        return FormatError(name, fmt::format("failed: {}", e.what()));
    }
}

// Results and errors echo what was typed: printed, its control characters are escaped (JSON
// escapes its own, and shows bytes that are not UTF-8 as the replacement character).
std::string Console::Format(const std::string& command, const ConsoleReply& reply) const {
    if (!_json) return Printable(reply.text, true);
    nlohmann::json out = nlohmann::json::object();
    out["ok"] = true;
    out["command"] = command;
    // Copied after the two fixed fields, so a handler's data that uses the keys "ok" or "command"
    // would overwrite them.
    for (const auto& [key, value] : reply.data.items()) out[key] = value;
    // An indent of -1 keeps the object on a single line.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Console::FormatError(const std::string& command, const std::string& message) const {
    if (!_json) return "error: " + Printable(message);
    nlohmann::json out = {{"ok", false}, {"command", command}, {"error", message}};
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
