#pragma once
// Raised by the reader of the binary object format for any content that is not a message it can
// read (truncated, garbled, or a kind of record our files never hold), and by the record
// decoders for a message whose classes or members are not the expected ones.

#include <stdexcept>
#include <string>

class NrbfFormatError : public std::runtime_error {
public:
    explicit NrbfFormatError(const std::string& what) : std::runtime_error(what) {}
};
