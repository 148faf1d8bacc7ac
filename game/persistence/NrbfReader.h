#pragma once
// Reads one message of the binary object format into an object graph: what the desktop
// runtime's binary formatter writes for plain classes, lists and arrays, and what its older
// versions wrote (a library named by its short name, nulls as single null records, positive ids
// for inline values, arrays exactly as long as their lists). Ids are looked up, never assumed
// contiguous. Bytes after the end record are ignored.
//
// Anything else (truncated or garbled content, records our files never hold, references to
// missing objects, a graph that refers back to itself) is an NrbfFormatError; counts are checked
// against the bytes that remain, so no input makes the reader allocate without bound.
//
// A save holds a few hundred values. The reader builds at most the limits below, which leave a
// hundred times that room; a message that needs more is refused with the limit it broke.

#include <cstddef>
#include <string_view>

#include "game/persistence/NrbfFormatError.h"
#include "game/persistence/NrbfObject.h"

class NrbfReader {
public:
    static constexpr std::size_t MaxMessageBytes = std::size_t{4} << 20;
    static constexpr std::size_t MaxRecords = 16384;      // class, array and text records
    static constexpr std::size_t MaxMembers = 65536;      // members of all class records together
    static constexpr std::size_t MaxElements = 65536;     // elements of all arrays together
    static constexpr std::size_t MaxTextBytes = 65536;    // one text

    // The root object of the message.
    static NrbfObjectPtr Read(std::string_view bytes);
};
