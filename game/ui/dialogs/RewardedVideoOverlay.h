#pragma once
// The rewarded-video player of a machine without an advertising service: a panel over the whole
// screen that counts down a few seconds (on unscaled time, as the game is paused behind it) with a
// skip button. Counting down to 0 is a watched video (OnReward, then OnClosed); skipping closes it
// unwatched (OnClosed alone). It can be told to have no video, as a player whose load failed.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/dialogs/RewardedVideoPlayer.h"

class Button;
class GameObject;
class Text;

class RewardedVideoOverlay final : public Component, public RewardedVideoPlayer {
public:
    // The overlay of the active scene, or null.
    static RewardedVideoOverlay* Find();

    bool IsLoaded() const override { return !failToLoad; }
    void ShowVideo(std::shared_ptr<VideoRequest> request) override;

    bool IsShowing() const { return _request != nullptr; }
    float SecondsLeft() const { return _secondsLeft; }
    // Ends the video unwatched, as the skip button does.
    void Skip();
    void SetFailToLoad(bool fail) { failToLoad = fail; }
    // "Reward in 3" for that many seconds left (whole seconds, rounded up).
    static std::string CountdownLine(float seconds);

    void Awake() override;
    void Update() override;
    // "panel", "countdown" (its Text), "skipButton" (paths below the overlay), "seconds" (how long
    // a video lasts), "failToLoad".
    const FieldTable& Fields() const override;

private:
    void Finish(bool watched);

    Ref<GameObject> panel;
    Ref<Text> countdown;
    Ref<Button> skipButton;
    float seconds = 5;
    bool failToLoad = false;
    std::shared_ptr<VideoRequest> _request;
    float _secondsLeft = 0;
};
