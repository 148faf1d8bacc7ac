#pragma once
// A goal with a reward, kept for levels that will carry missions; nothing makes or reads one yet.

#include <string>

struct Mission {
    std::string id;
    std::string description;
    float value = 0;
    float goal = 0;
    float reward = 0;
};
