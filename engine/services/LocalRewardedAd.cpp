/*
 * Imitates a rewarded video with a small state machine: Load starts a countdown, Step runs it
 * down, Show hands the clip to the overlay, and Finished brings the ad back to Empty. Time scale
 * and volumes are saved when the clip starts and restored when it ends or the ad is destroyed.
 * States change before handlers are called, so a handler can ask for the next step itself.
 */
#include "engine/services/LocalRewardedAd.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/services/ServiceConfig.h"

LocalVideoSettings LocalVideoSettings::FromJson(const nlohmann::json& section) {
    LocalVideoSettings settings;
    if (!section.is_object()) return settings;
    // Zero is accepted; a negative number or another JSON type leaves the default in `out`.
    const auto number = [&](const char* key, float& out) {
        const auto found = section.find(key);
        if (found != section.end() && found->is_number() && found->get<double>() >= 0) out = found->get<float>();
    };
    number("clipSeconds", settings.clipSeconds);
    number("loadSeconds", settings.loadSeconds);
    const auto fail = section.find("failToLoad");
    if (fail != section.end() && fail->is_boolean()) settings.failToLoad = fail->get<bool>();
    return settings;
}

std::unique_ptr<RewardedAd> RewardedAd::Create(const std::string& /*unitId*/) {
    return std::make_unique<LocalRewardedAd>(LocalVideoSettings::FromJson(ServiceConfig::Section("rewardedVideo")));
}

void InitializeAdService(const std::string& /*appId*/, const std::function<void(const std::vector<AdAdapterState>&)>& done) {
    // The local service has a single adapter, which is always there.
    if (done) done({AdAdapterState{"local", 1}});
}

// _self is a shared cell holding this object's address. The overlay's listener keeps a weak
// reference to it, so it can tell whether the ad still exists.
LocalRewardedAd::LocalRewardedAd(LocalVideoSettings settings)
    : _settings(settings), _self(std::make_shared<LocalRewardedAd*>(this)) {}

LocalRewardedAd::~LocalRewardedAd() {
    *_self = nullptr;
    // An ad destroyed in mid-clip would otherwise leave the game at time scale 0 and muted.
    if (_paused) Resume();
}

void LocalRewardedAd::Load() {
    if (_state != State::Empty) return;
    _state = State::Loading;
    // Even with loadSeconds 0 the load ends in the next Step, not inside this call.
    _loadLeft = _settings.loadSeconds;
}

void LocalRewardedAd::Step(float unscaledSeconds) {
    if (_state != State::Loading) return;
    _loadLeft -= unscaledSeconds;
    if (_loadLeft <= 0) FinishLoad();
}

void LocalRewardedAd::FinishLoad() {
    _loadLeft = 0;
    if (_settings.failToLoad) {
        // Empty before the handler runs, so the handler may call Load again at once.
        _state = State::Empty;
        if (_handlers.failedToLoad) _handlers.failedToLoad("no video to load");
        return;
    }
    _state = State::Ready;
    if (_handlers.loaded) _handlers.loaded();
}

void LocalRewardedAd::Show() {
    if (_state != State::Ready) return;
    RewardedVideoOverlay* overlay = RewardedVideoOverlay::Find();
    _state = State::Showing;
    if (_handlers.opening) _handlers.opening();
    std::weak_ptr<LocalRewardedAd*> self = _self;
    const bool playing = overlay && overlay->Play(_settings.clipSeconds, [self](VideoOutcome outcome) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->Finished(outcome);
    });
    // Reached when there is no overlay or it refuses the clip. Nothing has been paused yet, so
    // Finished has nothing to restore.
    if (!playing) {
        Log::Warning("rewarded video: nowhere to play it");
        Finished(VideoOutcome::Failed);
        return;
    }
    Pause();
}

// Time and sound come back before the handlers run, and the reward is reported before the close.
// As the state is already Empty, `closed` may load the next video.
void LocalRewardedAd::Finished(VideoOutcome outcome) {
    if (_paused) Resume();
    _state = State::Empty;
    if (outcome == VideoOutcome::Failed) Log::Warning("rewarded video: the clip broke off");
    if (outcome == VideoOutcome::Watched && _handlers.userEarnedReward) _handlers.userEarnedReward();
    if (_handlers.closed) _handlers.closed();
}

// Must not run twice without a Resume between: the second call would save the zeros set by the
// first.
void LocalRewardedAd::Pause() {
    _paused = true;
    _timeScale = Time::TimeScale();
    Time::SetTimeScale(0);
    if (Audio* audio = Audio::Current()) {
        _musicVolume = audio->MusicVolume();
        _effectVolume = audio->EffectVolume();
        audio->SetMusicVolume(0);
        audio->SetEffectVolume(0);
    }
}

void LocalRewardedAd::Resume() {
    _paused = false;
    Time::SetTimeScale(_timeScale);
    if (Audio* audio = Audio::Current()) {
        audio->SetMusicVolume(_musicVolume);
        audio->SetEffectVolume(_effectVolume);
    }
}
