#pragma once
// A clip or controller description that cannot be used: the message names the file and the field.

#include <stdexcept>

class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
