/*
 * Checks that JsonReader::Parse returns what nlohmann::json::parse does for valid text, and that
 * for refused text it throws a JsonSyntaxError carrying the line, the column and the path of the
 * field at fault.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonReaderTest, ARefusedTextNamesTheLineTheColumnAndTheField) {
    // Line and column count from 1, and the column is that of the last character read: 1e400 in
    // the first case fills columns 21 to 25, so 25 is expected. The field is a path with list
    // indexes from 0; a text cut short after a comma names the element that should follow,
    // type[1].
    struct Case {
        const char* what;
        const char* text;
        std::size_t line;
        std::size_t column;
        const char* field;
        const char* reason;
    };
    const Case cases[] = {
        {"number too large", R"({"uid": 1, "value": 1e400})", 1, 25, "value", "number overflow parsing '1e400'"},
        {"in a nested list", "{\n  \"statusList\": {\"values\": [\n    {\"type\": \"hp\"},\n    {\"value\": -1e999}]}}", 4, 20,
         "statusList.values[1].value", "number overflow parsing '-1e999'"},
        {"an element of a list", "[1,\n 2,\n 1e400]", 3, 6, "[2]", "number overflow"},
        {"a misspelt literal", R"({"canStack": tru})", 1, 17, "canStack", "syntax error"},
        {"cut short", "{\"type\": [\"weapon\",", 1, 19, "type[1]", "unexpected end of input"},
        {"nothing at all", "", 1, 1, "", "unexpected end of input"},
        {"a missing comma", "{\"a\": 1\n \"b\": 2}", 2, 4, "a", "expected '}'"},
    };
    for (const Case& c : cases) {
        try {
            JsonReader::Parse(c.text);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": parsed";
        } catch (const JsonSyntaxError& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.Line(), c.line) << c.what << ": " << message;
            EXPECT_EQ(e.Column(), c.column) << c.what << ": " << message;
            EXPECT_EQ(e.Field(), c.field) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
            // The library's own prefix must not show up in the message.
            EXPECT_EQ(message.find("[json.exception"), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(JsonReaderTest, AValidTextIsTheLibrarysOwnParse) {
    const char* text = R"({"uid": 1005007, "type": ["weapon", "bow"], "statusList": {"values": [{"value": 1.5e3}]}})";
    EXPECT_EQ(JsonReader::Parse(text), nlohmann::json::parse(text));
}

}  // namespace
