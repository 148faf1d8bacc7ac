#pragma once
// The game's only door to the advertising service: it starts the service and owns the one
// rewarded-video slot. Offers of the HUD and the dialogs come through ShowVideo; the skin and gem
// sections use ShowAdVideo, HasAdVideo and LoadVideo directly.

#include <memory>
#include <string>

#include "game/frame/SingletonTool.h"
#include "game/rewards/VideoReward.h"

class VideoRequest;

class AdsController final : public SingletonTool<AdsController> {
public:
    // Starts the service (the adapter log lines) and makes the slot; no load starts here.
    void Awake() override { Init(); }
    // Steps the service with the frame's unscaled time (the local one keeps its clocks here).
    void Update() override;

    void Init();
    // An offer: plays a video for `request`, loading one first when none is ready. Watched, the
    // request hears Reward then VideoClosed; skipped or broken off, VideoClosed alone; a load
    // that fails, VideoLoaded(false) and nothing more. A request that finds the slot taken by
    // another load hears nothing.
    void ShowVideo(const std::shared_ptr<VideoRequest>& request);
    // Offers are always there to be asked for; whether a video can be had shows when it loads.
    bool HasVideo() const { return true; }
    void ShowAdVideo(const std::shared_ptr<VideoRequest>& request);
    bool HasAdVideo() const;
    void LoadVideo(const std::shared_ptr<VideoRequest>& request);

    const std::string& AppId() const { return _appId; }
    // The slot, or null before Init.
    VideoReward* Reward() const { return _videoReward.get(); }

private:
    std::string _appId;
    std::unique_ptr<VideoReward> _videoReward;
};
