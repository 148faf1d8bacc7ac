#pragma once
// Where rewarded videos are played. The game asks whether one is ready and shows it with a
// request that hears how it ended; the local player is an overlay inside the game
// (RewardedVideoOverlay).

#include <memory>

#include "game/ui/dialogs/VideoRequest.h"

class RewardedVideoPlayer {
public:
    virtual ~RewardedVideoPlayer() = default;

    // A video can be shown now.
    virtual bool IsLoaded() const = 0;
    // Plays a video for `request`: OnReward when it was watched to the end, then OnClosed. Without
    // a loaded video, or while another one plays, nothing happens and the request hears nothing.
    virtual void ShowVideo(std::shared_ptr<VideoRequest> request) = 0;
};
