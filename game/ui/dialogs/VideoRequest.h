#pragma once
// What travels with a request to load or show a rewarded video: the player calls back through
// it. The base versions do nothing.

#include <string>

class VideoRequest {
public:
    virtual ~VideoRequest() = default;

    // The video was watched to its end: the reward is earned.
    virtual void OnReward() {}
    // A load ended; `result`: a video is ready.
    virtual void OnLoaded(bool /*result*/) {}
    // The video closed, watched or not (after OnReward when it was watched).
    virtual void OnClosed() {}
    virtual void OnStartLoad() {}
    // What the reward pays for, as reported with it.
    virtual std::string GetId() const { return "reward id"; }
};
