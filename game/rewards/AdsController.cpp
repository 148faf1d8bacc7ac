#include "game/rewards/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "game/rewards/AdUnitKeys.h"
#include "game/rewards/LoadRequest.h"
#include "game/rewards/VideoRequest.h"

void AdsController::Init() {
    _appId = AdUnitKeys::AppId();
    InitializeAdService(_appId, [](const std::vector<AdAdapterState>& adapters) {
        for (const AdAdapterState& adapter : adapters) {
            const std::string line = "Adapter: " + adapter.name + (adapter.state == 1 ? " is initialized." : " not ready.");
            PostToMainThread([line] { Log::Info(line); });
        }
    });
    _videoReward = std::make_unique<VideoReward>(RewardedAd::Create(AdUnitKeys::VideoKey()));
}

void AdsController::Update() {
    if (_videoReward) _videoReward->Step(Time::UnscaledDeltaTime());
}

void AdsController::ShowVideo(const std::shared_ptr<VideoRequest>& request) {
    if (!_videoReward || !request) return;
    if (_videoReward->IsLoaded()) {
        _videoReward->ShowVideo(request);
        return;
    }
    // Fetch a video for this offer, then play it. The load's callbacks already run on the main
    // thread, so they pass the news on directly.
    _videoReward->LoadVideo(std::make_shared<LoadRequest>([request] { request->OnStartLoad(); },
                                                          [request](bool loaded) {
                                                              request->OnLoaded(loaded);
                                                              AdsController* ads = AdsController::TryInstance();
                                                              if (loaded && ads && ads->HasAdVideo()) ads->ShowAdVideo(request);
                                                          }));
}

void AdsController::ShowAdVideo(const std::shared_ptr<VideoRequest>& request) {
    if (_videoReward) _videoReward->ShowVideo(request);
}

bool AdsController::HasAdVideo() const { return _videoReward && _videoReward->IsLoaded(); }

void AdsController::LoadVideo(const std::shared_ptr<VideoRequest>& request) {
    if (_videoReward) _videoReward->LoadVideo(request);
}
