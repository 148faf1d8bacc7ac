#pragma once
// A party that wants to know whether its video offer can be taken now (the buttons of an offer
// follow it).

#include <string>

class IVideoLoader {
public:
    virtual ~IVideoLoader() = default;

    virtual void OnVideoLoadStart() = 0;
    // `status`: the offer is available.
    virtual void OnVideoLoadEnd(bool status) = 0;
    virtual std::string GetId() const = 0;
};
