#pragma once
// Parses JSON text the way every authored file is read, and turns what the library refuses
// (a syntax error, a number out of range such as 1e400) into one error that says where: the
// line and column and, when the parser got that far, the field ("statusList.values[0].value").
// The caller adds the file.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(std::size_t line, std::size_t column, std::string field, std::string reason);

    std::size_t Line() const { return _line; }
    std::size_t Column() const { return _column; }
    // The path of the value being read when the parser stopped; empty at the top level.
    const std::string& Field() const { return _field; }

private:
    std::size_t _line;
    std::size_t _column;
    std::string _field;
};

class JsonReader {
public:
    // Throws JsonSyntaxError.
    static nlohmann::json Parse(std::string_view text);
};
