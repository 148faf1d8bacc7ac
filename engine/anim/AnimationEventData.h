#pragma once
// One keyed moment of an animation clip: when it comes (seconds from the clip's start, at speed 1)
// and what it calls: the receiving method's name ("Event" for the game's event relay) with its
// optional text, integer and float parameters.

#include <string>

struct AnimationEventData {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};
