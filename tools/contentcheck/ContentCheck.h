#pragma once
// The content check: loads every item and actor definition, template and sprite the way the
// game does, and reports every fault at once with its file and field, where the game itself
// stops at the first one. Run by `herobase_content_check` and by a test on the shipped data.

#include <filesystem>
#include <string>
#include <vector>

struct ContentProblem {
    std::string file;     // relative to the data folder
    std::string message;  // names the field
};

struct ContentReport {
    int items = 0;
    int persons = 0;
    std::vector<ContentProblem> errors;
    // Constant handles with no definition yet: allowed for content of zones still to come.
    std::vector<std::string> unboundItemHandles;
    std::vector<std::string> unboundPersonHandles;

    bool Ok() const { return errors.empty(); }
};

// Checks the definitions below `dataFolder`/items and /persons, the templates below /templates
// and the pooled templates of /database.json. Sprites come from the default sprite library.
ContentReport CheckContent(const std::filesystem::path& dataFolder);
