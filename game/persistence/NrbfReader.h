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

#include <string_view>

#include "game/persistence/NrbfFormatError.h"
#include "game/persistence/NrbfObject.h"

class NrbfReader {
public:
    // The root object of the message.
    static NrbfObjectPtr Read(std::string_view bytes);
};
