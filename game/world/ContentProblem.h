#pragma once
// One fault of the authored content: the file it is in and a message that starts with the field.
// The game's start and the content check print it the same way.

#include <string>

struct ContentProblem {
    std::string file;     // below the data folder ("items/zone1/GelData.json", "database.json")
    std::string message;  // names the field ("recipes[0].itemData: no item named \"GelDta\"")

    std::string Text() const { return file + ": " + message; }
};
