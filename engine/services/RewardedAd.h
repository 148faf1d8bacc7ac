#pragma once
// The advertising service's rewarded video, as the game sees it: one ad object per placement
// that loads a video, says whether one is ready, and shows it. What happens arrives through the
// handlers, which a real service may call on a thread of its own; callers post every game-side
// effect to the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RewardedAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& reason)> failedToLoad;
        std::function<void()> opening;
        // Watched to the end; comes before `closed`.
        std::function<void()> userEarnedReward;
        // The video went away: watched, skipped or broken.
        std::function<void()> closed;
    };

    virtual ~RewardedAd() = default;

    // Replaces the handlers; absent ones are skipped.
    virtual void SetHandlers(Handlers handlers) = 0;
    // Starts loading a video; nothing while one loads or is ready.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the ready video, which consumes it. Nothing without one.
    virtual void Show() = 0;
    // Once a frame with the frame's unscaled time, on the main thread: a service that works
    // inside the game keeps its clocks here.
    virtual void Step(float /*unscaledSeconds*/) {}

    // The ad object of this build for the placement `unitId`: the local one, which plays its
    // clips in the scene's RewardedVideoOverlay with the settings of the "rewardedVideo" section
    // of the configuration.
    static std::unique_ptr<RewardedAd> Create(const std::string& unitId);
};

// One mediation adapter of the service, as its start-up reports it.
struct AdAdapterState {
    std::string name;
    int state = 0;  // 0 not ready, 1 initialised
};

// Starts the service for the application `appId`; `done` hears the adapters' states, on the main
// thread (a service that answers on its own thread posts the answer there first).
void InitializeAdService(const std::string& appId, const std::function<void(const std::vector<AdAdapterState>&)>& done);
