// Fuzz target: the preferences file parser must turn any bytes into values or a clean error.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto values = PreferencesStore::Parse(text);
        // Whatever parses must survive a round trip unchanged.
        auto again = PreferencesStore::Parse(PreferencesStore::Serialize(values));
        if (again.size() != values.size()) throw std::logic_error("round trip lost keys");
    } catch (const std::runtime_error&) {
        // A rejected file is the expected outcome for most inputs.
    }
    return 0;
}
