#pragma once
// The screen of the local rewarded-video service: a panel over the whole screen that plays a
// short generated clip (a colour-cycling picture and a bar that fills) with a countdown and a
// skip button. It runs on unscaled time, as the game is paused behind it. The clip ends watched
// when the countdown reaches 0, skipped by the skip button, or failed when its scene goes away
// mid-clip; the one who started it hears which.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class Image;
class Text;

enum class VideoOutcome { Watched, Skipped, Failed };

// "watched", "skipped", "failed".
const char* VideoOutcomeName(VideoOutcome outcome);

class RewardedVideoOverlay final : public Component {
public:
    // The overlay of the active scene, or null.
    static RewardedVideoOverlay* Find();

    // Plays a clip of `seconds`; `finished` hears how it ended, once. Returns false, and plays
    // nothing, while another clip is showing.
    bool Play(float seconds, std::function<void(VideoOutcome)> finished);
    bool IsShowing() const { return static_cast<bool>(_finished); }
    float SecondsLeft() const { return _secondsLeft; }
    // End the clip now, as its end, the skip button or a broken clip would.
    void Watch() { End(VideoOutcome::Watched); }
    void Skip() { End(VideoOutcome::Skipped); }
    void Fail() { End(VideoOutcome::Failed); }
    // "Reward in 3" for that many seconds left (whole seconds, rounded up).
    static std::string CountdownLine(float seconds);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // "panel", "countdown" (its Text), "skipButton", "picture" (an Image tinted as the clip
    // plays), "progress" (a filled Image): paths below the overlay; each may be left out.
    const FieldTable& Fields() const override;

private:
    void End(VideoOutcome outcome);
    void Draw();

    Ref<GameObject> panel;
    Ref<Text> countdown;
    Ref<Button> skipButton;
    Ref<Image> picture;
    Ref<Image> progress;
    std::function<void(VideoOutcome)> _finished;
    float _seconds = 0;
    float _secondsLeft = 0;
};
