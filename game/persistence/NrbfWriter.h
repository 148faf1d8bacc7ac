#pragma once
// Writes an object graph as one message of the binary object format, byte for byte as the
// desktop runtime's binary formatter writes the same graph: the header, each library just before
// the first record that needs it, full class records the first time a class appears and
// ClassWithId afterwards, objects in breadth-first order behind member references, texts as
// object strings where they are used, value types inline, arrays of class elements as full
// BinaryArray records with their nulls written as runs, and the end record. Object ids follow the
// formatter's numbering: one counter for objects, libraries and texts in the order they are met,
// of which inline values take the negated next number.

#include <string>

#include "game/persistence/NrbfObject.h"

class NrbfWriter {
public:
    // Throws std::logic_error for a graph the format cannot hold (a primitive member whose value
    // is of another type, an inline value that is not a class, a null root).
    static std::string Write(const NrbfObjectPtr& root);
};
