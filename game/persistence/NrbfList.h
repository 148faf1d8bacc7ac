#pragma once
// The runtime's generic list class as the binary object format holds it: `_items` (an array at
// least `_size` long whose entries after `_size` are null), `_size` and `_version` (a change
// counter readers ignore). Lists are built as the runtime builds them by adding one element at
// a time, so the array grows 0, 4, 8, 16, ... and `_version` counts the adds: the bytes then
// equal the formatter's for a list filled that way.

#include <string>
#include <vector>

#include "game/persistence/NrbfObject.h"

class NrbfList {
public:
    // "System.Collections.Generic.List`1[[<element>, <library>]]".
    static std::string ClassName(const std::string& elementClass, const std::string& library);
    static NrbfTypeInfo Type(const std::string& elementClass, const std::string& library);
    // A list of class objects (all of that class, or null).
    static NrbfObjectPtr Make(const std::string& elementClass, const std::string& library, std::vector<NrbfObjectPtr> elements);
    // The list's first `_size` elements; throws NrbfFormatError when `list` is not a list of
    // that element class (the library is not compared, so that files naming it by its short name
    // still read).
    static std::vector<NrbfObjectPtr> Elements(const NrbfObject& list, const std::string& elementClass);
};
