#pragma once
// Console scripts: files of commands given with --exec (or "-" for standard input), run line by
// line with each result printed, in a window and headless alike.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class Console;

// Why the scripts cannot be run (a file that cannot be read, standard input where it is not
// allowed), or nothing when they all can.
std::optional<std::string> CheckScripts(const std::vector<std::string>& files, bool standardInputAllowed);
// Runs commands from a stream until it ends or a command quits.
void RunScript(std::istream& in, Console& console, bool prompt);
// Runs the files in order; "-" reads standard input.
void RunScripts(const std::vector<std::string>& files, Console& console);
