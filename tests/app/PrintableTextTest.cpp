#include "app/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, ControlCharactersAndBrokenUtf8AreEscapedAndTheRestKept) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain words, 1.5 (ok)", "plain words, 1.5 (ok)"},
        {"\x1b[2Jcleared", "\\x1B[2Jcleared"},
        {"bell\x07 tab\t cr\r nul" + std::string(1, '\0'), "bell\\x07 tab\\x09 cr\\x0D nul\\x00"},
        {"two\nlines", "two\\x0Alines"},
        {"del\x7f", "del\\x7F"},
        {"h\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x90\xB8", "h\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x90\xB8"},  // é, a tick, a frog
        {"\xC2\x9B" "31m", "\\xC2\\x9B31m"},     // the one-character escape of some terminals
        {"\xFF\xC3", "\\xFF\\xC3"},              // not UTF-8, and a character cut short
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},     // a surrogate
        {"\xC0\xAF", "\\xC0\\xAF"},              // an over-long slash
    };
    for (const Case& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.out;
    EXPECT_EQ(Printable("two\nlines\x1b", true), "two\nlines\\x1B");
}

}  // namespace
