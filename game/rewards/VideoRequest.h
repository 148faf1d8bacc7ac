#pragma once
// What travels with a request to load or show a rewarded video: the ad layer calls back through
// it. The ad layer uses the non-virtual calls, which post the matching virtual one to the main
// thread, so that the game-side callback runs at the dispatcher's next run, in posting order,
// whatever thread the ad service called from. Requests live in shared pointers: a posted call
// keeps its request alive until it has run. The base callbacks do nothing.

#include <memory>
#include <string>

class VideoRequest : public std::enable_shared_from_this<VideoRequest> {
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

    void Reward();
    void VideoLoaded(bool status);
    void VideoClosed();
    void VideoLoadStarted();
};
