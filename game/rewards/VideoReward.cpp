/*
 * Connects the rewarded ad's events to the request in a single slot. Loading and showing fill the
 * slot if it is empty; the opening and reward events only read it, while the end of a load, good
 * or bad, and the closing of a video empty it. The lock is held just for slot access, never while
 * the ad object or a request is being called.
 */
#include "game/rewards/VideoReward.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "game/rewards/VideoRequest.h"
#include "game/ui/windows/AllStatsUI.h"

VideoReward::VideoReward(std::unique_ptr<RewardedAd> ad) : rewardBasedVideo(std::move(ad)) {
    // The handlers capture this, so the object must stay at its address for as long as the ad may
    // call them.
    rewardBasedVideo->SetHandlers({.loaded = [this] { HandleLoaded(); },
                                   .failedToLoad = [this](const std::string& reason) { HandleFailedToLoad(reason); },
                                   .opening = [this] { HandleOpening(); },
                                   .userEarnedReward = [this] { HandleUserEarnedReward(); },
                                   .closed = [this] { HandleClosed(); }});
}

std::shared_ptr<VideoRequest> VideoReward::CurrentRequest() const {
    const std::lock_guard lock(_slotLock);
    return _videoRequest;
}

std::shared_ptr<VideoRequest> VideoReward::TakeRequest() {
    const std::lock_guard lock(_slotLock);
    // Moving out leaves the slot null, so of two end events only the first finds the request.
    return std::move(_videoRequest);
}

void VideoReward::LoadVideo(const std::shared_ptr<VideoRequest>& request) {
    if (IsLoaded()) {
        if (request) request->VideoLoaded(true);
        return;
    }
    std::shared_ptr<VideoRequest> holder;
    {
        const std::lock_guard lock(_slotLock);
        if (!_videoRequest) _videoRequest = request;
        holder = _videoRequest;
    }
    // Goes out before Load, so that the start is posted ahead of the result even if the ad answers
    // at once.
    if (holder) holder->VideoLoadStarted();
    rewardBasedVideo->Load();
}

void VideoReward::ShowVideo(const std::shared_ptr<VideoRequest>& request) {
    if (!IsLoaded()) return;
    {
        const std::lock_guard lock(_slotLock);
        if (!_videoRequest) _videoRequest = request;
    }
    rewardBasedVideo->Show();
}

void VideoReward::HandleLoaded() {
    if (const std::shared_ptr<VideoRequest> request = TakeRequest()) request->VideoLoaded(true);
}

void VideoReward::HandleFailedToLoad(const std::string& reason) {
    const std::shared_ptr<VideoRequest> request = TakeRequest();
    if (!request) return;
    request->VideoLoaded(false);
    PostToMainThread([reason] { Log::Info("rewarded video failed to load: " + reason); });
}

void VideoReward::HandleOpening() {
    const std::shared_ptr<VideoRequest> request = CurrentRequest();
    if (!request) return;
    PostToMainThread([id = request->GetId()] { Log::Info("rewarded video started: " + id); });
}

void VideoReward::HandleUserEarnedReward() {
    // Read, not taken: the close event still needs the request in the slot.
    const std::shared_ptr<VideoRequest> request = CurrentRequest();
    if (!request) return;
    request->Reward();
    // A watched video counts once, whatever it paid for.
    PostToMainThread([id = request->GetId()] {
        AllStatsUI::UpdateRewardVideosCount();
        Log::Info("rewarded video watched: " + id);
    });
}

void VideoReward::HandleClosed() {
    if (const std::shared_ptr<VideoRequest> request = TakeRequest()) request->VideoClosed();
}
