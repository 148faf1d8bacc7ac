#include "engine/services/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const char* VideoOutcomeName(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched: return "watched";
        case VideoOutcome::Skipped: return "skipped";
        case VideoOutcome::Failed: return "failed";
    }
    return "failed";
}

RewardedVideoOverlay* RewardedVideoOverlay::Find() {
    Scene* scene = Scene::ActiveOrNull();
    return scene ? scene->FindObjectOfType<RewardedVideoOverlay>(true) : nullptr;
}

void RewardedVideoOverlay::Awake() {
    if (GameObject* shown = panel.Get()) shown->SetActive(false);
    if (Button* skip = skipButton.Get()) {
        Ref<RewardedVideoOverlay> self(this);
        // The listener holds a Ref instead of `this` and checks it at each press.
        skip->AddListener([self] {
            if (RewardedVideoOverlay* overlay = self.Get()) overlay->Skip();
        });
    }
}

bool RewardedVideoOverlay::Play(float seconds, std::function<void(VideoOutcome)> finished) {
    // An empty listener is refused because End calls it without a check. A refusal leaves a
    // running clip as it was.
    if (IsShowing() || !finished) return false;
    _finished = std::move(finished);
    // A negative length becomes 0, and such a clip ends in the first Update.
    _seconds = std::max(seconds, 0.f);
    _secondsLeft = _seconds;
    // Above every window, whatever was opened since the scene was built.
    transform().SetAsLastSibling();
    if (GameObject* shown = panel.Get()) shown->SetActive(true);
    Draw();
    return true;
}

void RewardedVideoOverlay::Update() {
    if (!IsShowing()) return;
    // Unscaled time, because LocalRewardedAd sets the time scale to 0 while the clip plays.
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (_secondsLeft <= 0) {
        Watch();
        return;
    }
    Draw();
}

// A clip cut off by destruction still reports, which lets the ad restore time and sound.
void RewardedVideoOverlay::OnDestroy() { End(VideoOutcome::Failed); }

std::string RewardedVideoOverlay::CountdownLine(float secondsLeft) {
    // Rounds up, so 4.2 seconds shows 5 and 0.3 still shows 1; below zero it shows 0.
    return fmt::format("Reward in {}", std::max(0, static_cast<int>(std::ceil(secondsLeft))));
}

void RewardedVideoOverlay::Draw() {
    if (Text* label = countdown.Get()) label->SetText(CountdownLine(_secondsLeft));
    // With 2 of 5 seconds left this is 1 - 0.4 = 0.6. A clip of length 0 counts as fully played,
    // which avoids dividing by zero.
    const float played = _seconds > 0 ? 1 - _secondsLeft / _seconds : 1;
    if (Image* bar = progress.Get()) bar->SetFillAmount(played);
    if (Image* image = picture.Get()) {
        // The clip: the picture walks round the colour wheel, once a second.
        const float turn = (_seconds - _secondsLeft) * 6.2831853f;
        // The channels are a third of a turn apart, and each swings between 0.2 and 1.
        image->SetColor(Color{0.6f + 0.4f * std::sin(turn), 0.6f + 0.4f * std::sin(turn + 2.094f),
                              0.6f + 0.4f * std::sin(turn + 4.189f), 1});
    }
}

void RewardedVideoOverlay::End(VideoOutcome outcome) {
    if (!IsShowing()) return;
    if (GameObject* shown = panel.Get()) shown->SetActive(false);
    // Taken out first: the listener may start the next clip.
    const std::function<void(VideoOutcome)> finished = std::move(_finished);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. The panel
    // is hidden before the call too; hiding it afterwards would hide a clip the listener had just
    // started.
    _finished = nullptr;
    _secondsLeft = 0;
    finished(outcome);
}

const FieldTable& RewardedVideoOverlay::Fields() const {
    static const FieldTable table{Field::Of<&RewardedVideoOverlay::panel>("panel"),
                                  Field::Of<&RewardedVideoOverlay::countdown>("countdown"),
                                  Field::Of<&RewardedVideoOverlay::skipButton>("skipButton"),
                                  Field::Of<&RewardedVideoOverlay::picture>("picture"),
                                  Field::Of<&RewardedVideoOverlay::progress>("progress")};
    return table;
}
