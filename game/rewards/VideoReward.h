#pragma once
// The one rewarded-video slot: the ad object of the video placement and the request it currently
// serves. A load request holds the slot until its load ends, a show request from the show until
// the video closes; a request that finds the slot taken does not replace the one in it. The ad
// object's handlers may run on another thread: they touch only the slot, under its lock, and
// post every game-side effect to the main thread.

#include <memory>
#include <mutex>
#include <string>

#include "engine/services/RewardedAd.h"

class VideoRequest;

class VideoReward {
public:
    explicit VideoReward(std::unique_ptr<RewardedAd> ad);

    bool IsLoaded() const { return rewardBasedVideo->IsLoaded(); }
    // With a video ready: `request` hears VideoLoaded(true) and nothing else happens. Else the
    // request takes the slot when it is free (and is dropped when it is not); the request in the
    // slot hears VideoLoadStarted and the ad object starts loading.
    void LoadVideo(const std::shared_ptr<VideoRequest>& request);
    // Without a ready video nothing happens. Else the request takes the slot when it is free and
    // the video is shown; its events go to the request in the slot.
    void ShowVideo(const std::shared_ptr<VideoRequest>& request);
    // The frame's unscaled time, for an ad service that keeps its clocks in the game.
    void Step(float unscaledSeconds) { rewardBasedVideo->Step(unscaledSeconds); }

    RewardedAd& Ad() { return *rewardBasedVideo; }
    std::shared_ptr<VideoRequest> CurrentRequest() const;

private:
    void HandleLoaded();
    void HandleFailedToLoad(const std::string& reason);
    void HandleOpening();
    void HandleUserEarnedReward();
    void HandleClosed();
    // Empties the slot and returns what was in it.
    std::shared_ptr<VideoRequest> TakeRequest();

    std::unique_ptr<RewardedAd> rewardBasedVideo;
    mutable std::mutex _slotLock;
    std::shared_ptr<VideoRequest> _videoRequest;
};
