#pragma once
// The content check: loads every item and actor definition, template and sprite the way the
// game's start does, and reports every fault with its file and field; the start stops on the
// same faults with the same messages. Run by `herobase_content_check` and by a test on the
// shipped data.

#include <filesystem>

#include "game/world/ContentReport.h"

// Checks the definitions below `dataFolder`/items and /persons, the templates below /templates
// and the pooled templates of /database.json. Sprites come from the default sprite library.
ContentReport CheckContent(const std::filesystem::path& dataFolder);
