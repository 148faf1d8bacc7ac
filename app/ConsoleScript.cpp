/*
 * Feeds lines of text to a console one at a time and prints each non-empty result to standard
 * output. CheckScripts reports the first source that cannot be used; RunScripts opens files
 * without testing the stream, so call CheckScripts first to have a bad name reported.
 */
#include "app/ConsoleScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/Console.h"

std::optional<std::string> CheckScripts(const std::vector<std::string>& files, bool standardInputAllowed) {
    for (const std::string& file : files) {
        if (file == "-") {
            if (!standardInputAllowed) return "a window run reads scripts from files, not from standard input";
        } else if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
            return "the script " + file + (std::filesystem::exists(file, error) ? " is not a file" : " does not exist");
        } else if (!std::ifstream(file)) {
            return "cannot read the script " + file;
        }
    }
    return std::nullopt;
}

void RunScript(std::istream& in, Console& console, bool prompt) {
    std::string line;
    // Quit is tested before each read, so the lines after a quitting command stay unread.
    while (!console.QuitRequested()) {
        if (prompt) {
            std::fputs("> ", stdout);
            std::fflush(stdout);
        }
        if (!std::getline(in, line)) break;
        const std::string out = console.Execute(line);
        if (!out.empty()) std::puts(out.c_str());
        // Flushed per line, so a program reading through a pipe gets each result before the next
        // command runs.
        std::fflush(stdout);
    }
}

void RunScripts(const std::vector<std::string>& files, Console& console) {
    for (const std::string& file : files) {
        if (console.QuitRequested()) return;
        if (file == "-") {
            RunScript(std::cin, console, false);
        } else {
            std::ifstream in(file);
            RunScript(in, console, false);
        }
    }
}
