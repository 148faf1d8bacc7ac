#include "engine/core/JsonReader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
using nlohmann::json;

std::string Describe(std::size_t line, std::size_t column, const std::string& field, const std::string& reason) {
    std::string text = "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
    if (!field.empty()) text += " (in " + field + ")";
    return text + ": " + reason;
}

// The library's message without its "[json.exception...] " tag and, for syntax errors, without
// the position it repeats (which we give ourselves).
std::string LibraryReason(std::string message) {
    if (message.rfind("[json.exception.", 0) == 0) {
        if (const std::size_t end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
    }
    if (message.rfind("parse error at line ", 0) == 0) {
        if (const std::size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    }
    return message;
}

// Follows the parse event by event to know which field is being read, and keeps the position and
// the reason of the first error. Builds nothing: it only runs when the real parse has failed.
class Locator final : public nlohmann::json_sax<json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        Value();
        _frames.push_back({false, {}, 0});
        return true;
    }
    bool key(string_t& name) override {
        _frames.back().key = name;
        return true;
    }
    bool end_object() override {
        _frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        _frames.push_back({true, {}, 0});
        return true;
    }
    bool end_array() override {
        _frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        _position = position;
        _reason = LibraryReason(error.what());
        _field = Path();
        return false;
    }

    std::size_t ErrorPosition() const { return _position; }
    const std::string& ErrorReason() const { return _reason; }
    const std::string& ErrorField() const { return _field; }

private:
    struct Frame {
        bool array;
        std::string key;    // objects: the key being read
        std::size_t count;  // arrays: elements begun
    };

    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().count;
        return true;
    }

    // In an array, the element being read is the last one begun, unless the parser stopped
    // before the next one began (the array is then the innermost frame).
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& frame = _frames[i];
            if (frame.array) {
                const bool innermost = i + 1 == _frames.size();
                const std::size_t index = innermost || frame.count == 0 ? frame.count : frame.count - 1;
                // Appended piece by piece: g++ 12 at -O3 warns falsely on "[" + text + "]".
                path += '[';
                path += std::to_string(index);
                path += ']';
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += ".";
                path += frame.key;
            }
        }
        return path;
    }

    std::vector<Frame> _frames;
    std::size_t _position = 0;
    std::string _reason;
    std::string _field;
};
}  // namespace

JsonSyntaxError::JsonSyntaxError(std::size_t line, std::size_t column, std::string field, std::string reason)
    : std::runtime_error(Describe(line, column, field, reason)), _line(line), _column(column), _field(std::move(field)) {}

json JsonReader::Parse(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        Locator locator;
        json::sax_parse(text, &locator);
        // The position counts the characters read, the failing one included.
        const std::size_t failing = std::min(locator.ErrorPosition(), text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i + 1 < failing; ++i)
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        const std::size_t column = failing > lineStart ? failing - lineStart : 1;
        const std::string reason = locator.ErrorReason().empty() ? LibraryReason(e.what()) : locator.ErrorReason();
        throw JsonSyntaxError(line, column, locator.ErrorField(), reason);
    }
}
