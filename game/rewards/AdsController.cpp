/*
 * Routes video requests to the one rewarded-video slot. An offer plays at once when a video is
 * loaded; otherwise it is wrapped in an OfferLoad, which passes the load's news on and plays the
 * offer after a successful load. Until Init has made the slot, requests are dropped silently.
 */
#include "game/rewards/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/rewards/AdUnitKeys.h"
#include "game/rewards/VideoRequest.h"

namespace {
// Fetches a video for an offer, then plays it; it goes by the offer's reward id. Its callbacks
// already run on the main thread, so they pass the news on directly.
class OfferLoad final : public VideoRequest {
public:
    explicit OfferLoad(std::shared_ptr<VideoRequest> offer) : _offer(std::move(offer)) {}

    void OnStartLoad() override { _offer->OnStartLoad(); }
    void OnLoaded(bool result) override {
        _offer->OnLoaded(result);
        AdsController* ads = AdsController::TryInstance();
        // The offer has heard the result by now, so the slot is asked again whether it still has a
        // video. The offer itself is handed on, not this wrapper, and so hears the playback
        // directly.
        if (result && ads && ads->HasAdVideo()) ads->ShowAdVideo(_offer);
    }
    std::string GetId() const override { return _offer->GetId(); }

private:
    std::shared_ptr<VideoRequest> _offer;
};
}  // namespace

void AdsController::Init() {
    _appId = AdUnitKeys::AppId();
    InitializeAdService(_appId, [](const std::vector<AdAdapterState>& adapters) {
        for (const AdAdapterState& adapter : adapters) {
            Log::Info("Adapter: " + adapter.name + (adapter.state == 1 ? " is initialized." : " not ready."));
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
    // The slot gets the only reference made here, and the wrapper in turn shares ownership of the
    // offer.
    _videoReward->LoadVideo(std::make_shared<OfferLoad>(request));
}

void AdsController::ShowAdVideo(const std::shared_ptr<VideoRequest>& request) {
    if (_videoReward) _videoReward->ShowVideo(request);
}

bool AdsController::HasAdVideo() const { return _videoReward && _videoReward->IsLoaded(); }

void AdsController::LoadVideo(const std::shared_ptr<VideoRequest>& request) {
    if (_videoReward) _videoReward->LoadVideo(request);
}
