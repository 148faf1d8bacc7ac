#pragma once
// The rewarded video of a machine without an advertising service: "loading" waits a configured
// time and then succeeds or fails as configured; showing plays a clip in the scene's
// RewardedVideoOverlay and pauses the game and its sound until the clip ends. Everything runs on
// the main thread; the handlers are called from Step, Show and the overlay.

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/services/RewardedAd.h"

enum class VideoOutcome;

struct LocalVideoSettings {
    float clipSeconds = 5;  // how long a clip plays
    float loadSeconds = 0;  // how long a load takes, in unscaled seconds
    bool failToLoad = false;

    // "clipSeconds", "loadSeconds", "failToLoad"; missing or unusable values keep the defaults.
    static LocalVideoSettings FromJson(const nlohmann::json& section);
};

class LocalRewardedAd final : public RewardedAd {
public:
    enum class State { Empty, Loading, Ready, Showing };

    explicit LocalRewardedAd(LocalVideoSettings settings = {});
    ~LocalRewardedAd() override;

    void SetHandlers(Handlers handlers) override { _handlers = std::move(handlers); }
    void Load() override;
    bool IsLoaded() const override { return _state == State::Ready; }
    // Without an overlay in the scene the video cannot play: it is closed unwatched at once.
    void Show() override;
    void Step(float unscaledSeconds) override;

    State GetState() const { return _state; }
    // Seconds until the load in progress ends.
    float LoadSecondsLeft() const { return _loadLeft; }
    const LocalVideoSettings& Settings() const { return _settings; }
    // Applies from the next load on.
    void SetSettings(const LocalVideoSettings& settings) { _settings = settings; }

private:
    void FinishLoad();
    void Finished(VideoOutcome outcome);
    void Pause();
    void Resume();

    LocalVideoSettings _settings;
    Handlers _handlers;
    State _state = State::Empty;
    float _loadLeft = 0;
    // What the pause replaced, put back when the clip ends.
    float _timeScale = 1;
    float _musicVolume = 1;
    float _effectVolume = 1;
    bool _paused = false;
    // The overlay's listener may outlive this object (the scene goes after the services).
    std::shared_ptr<LocalRewardedAd*> _self;
};
