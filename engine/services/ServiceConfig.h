#pragma once
// The settings of the outside services: `config.json` in the data folder of the game's files,
// one section per service, with the addresses, ids and switches that must not live in code.

#include <nlohmann/json.hpp>
#include <string_view>

namespace ServiceConfig {
// The section `name` of the configuration, read from the file on each call; an empty object when
// the file or the section is missing. A file that cannot be read or parsed is logged as an error
// and reads as empty, so the services fall back to their defaults.
nlohmann::json Section(std::string_view name);
}  // namespace ServiceConfig
