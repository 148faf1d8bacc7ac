#pragma once
// The console: commands that drive and inspect the running game, one per line, each answered by
// exactly one result line (a JSON object with --json). A command that fails prints an error line
// and changes nothing. Subsystems add their commands with Register.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown by a command for bad arguments or a refused action; the console prints it as an error.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConsoleReply {
    std::string text;       // the plain result line
    nlohmann::json data = nlohmann::json::object();  // the same result for --json
};

class Console {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<ConsoleReply(const Args& args)>;

    struct Command {
        std::string name;
        std::string usage;    // "step N"
        std::string summary;  // one sentence
        Handler handler;
    };

    explicit Console(bool json = false) : _json(json) {}

    void Register(std::string name, std::string usage, std::string summary, Handler handler);
    bool Has(const std::string& name) const { return _commands.count(name) != 0; }
    const std::map<std::string, Command>& Commands() const { return _commands; }

    // Runs one line and returns the result line to print, or an empty string for a blank line
    // or a comment (# ...).
    std::string Execute(const std::string& line);

    bool QuitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }
    bool Json() const { return _json; }

    // Splits a line into words; double quotes group words, backslash escapes a quote.
    static Args Split(const std::string& line);

    // Argument helpers that throw ConsoleError with a clear message.
    static int ParseInt(const std::string& text, const std::string& what);
    static float ParseFloat(const std::string& text, const std::string& what);
    // The same, also refused outside [min, max].
    static int ParseInt(const std::string& text, const std::string& what, int min, int max);
    static float ParseFloat(const std::string& text, const std::string& what, float min, float max);
    // How far from the origin a world or screen position given to a command may lie: farther, the
    // world's grids and hashes would overflow.
    static constexpr float MaxCoordinate = 1000000.f;
    static void ExpectCount(const Args& args, std::size_t min, std::size_t max, const std::string& usage);
    // A float as the JSON number with its shortest exact text (0.1, not 0.10000000149011612).
    static double JsonNumber(float value);

private:
    std::string Format(const std::string& command, const ConsoleReply& reply) const;
    std::string FormatError(const std::string& command, const std::string& message) const;

    std::map<std::string, Command> _commands;
    bool _json;
    bool _quit = false;
};
