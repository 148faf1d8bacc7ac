#pragma once
// Text from outside (typed commands, file names, arguments) as it may be printed to a terminal:
// control characters and bytes that are not UTF-8 are shown as \xNN, so that no escape sequence
// reaches the terminal and every line printed stays one line.

#include <string>
#include <string_view>

// `keepNewlines` leaves '\n' alone, for results of several lines the game puts together itself.
std::string Printable(std::string_view text, bool keepNewlines = false);
