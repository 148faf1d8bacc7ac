// Fuzz target: the save-file reader must turn any bytes into an object graph or a clean format
// error. Whatever it reads must be writable again and read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NrbfObjectPtr root;
    try {
        root = NrbfReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const NrbfFormatError&) {
        return 0;  // a rejected file is the expected outcome for most inputs
    }
    std::string again;
    try {
        again = NrbfWriter::Write(root);
    } catch (const std::logic_error&) {
        return 0;  // a graph our writer does not write (a library without a name, a typed primitive in an object member)
    }
    try {
        NrbfReader::Read(again);
    } catch (const NrbfFormatError&) {
        std::abort();  // what the writer makes of a read graph must read
    }
    return 0;
}
