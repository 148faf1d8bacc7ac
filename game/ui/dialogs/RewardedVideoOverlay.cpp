/*
 * Plays a pretend video as a timed panel. The held request is the state: while it is set, a video
 * is showing. ShowVideo stores it and starts the count, Update runs the time down frame by frame,
 * and both the end of the count and the skip button meet in Finish, which clears the state and
 * then tells the request how it ended.
 */
#include "game/ui/dialogs/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

RewardedVideoOverlay* RewardedVideoOverlay::Find() {
    Scene* scene = Scene::ActiveOrNull();
    return scene ? scene->FindObjectOfType<RewardedVideoOverlay>(true) : nullptr;
}

void RewardedVideoOverlay::Awake() {
    if (GameObject* shown = panel.Get()) shown->SetActive(false);
    if (Button* skip = skipButton.Get()) {
        Ref<RewardedVideoOverlay> self(this);
        skip->AddListener([self] {
            if (RewardedVideoOverlay* overlay = self.Get()) overlay->Skip();
        });
    }
}

void RewardedVideoOverlay::ShowVideo(std::shared_ptr<VideoRequest> request) {
    if (!request || !IsLoaded() || IsShowing()) return;
    _request = std::move(request);
    _secondsLeft = seconds;
    // Above every window, whatever was opened since the scene was built.
    transform().SetAsLastSibling();
    if (GameObject* shown = panel.Get()) shown->SetActive(true);
    if (Text* label = countdown.Get()) label->SetText(CountdownLine(_secondsLeft));
}

void RewardedVideoOverlay::Update() {
    if (!IsShowing()) return;
    _secondsLeft -= Time::UnscaledDeltaTime();
    // A long frame can carry the time below 0, for example from 0.1 to -0.3; the video then ends
    // in that same frame, before the label is written again.
    if (_secondsLeft <= 0) {
        Finish(true);
        return;
    }
    if (Text* label = countdown.Get()) label->SetText(CountdownLine(_secondsLeft));
}

void RewardedVideoOverlay::Skip() {
    if (IsShowing()) Finish(false);
}

std::string RewardedVideoOverlay::CountdownLine(float secondsLeft) {
    // Rounding up keeps the last part of a second visible: 4.2 seconds left reads 5 and 0.3 reads
    // 1, so 0 is not shown while time remains. The max turns a negative rest into 0.
    return fmt::format("Reward in {}", std::max(0, static_cast<int>(std::ceil(secondsLeft))));
}

void RewardedVideoOverlay::Finish(bool watched) {
    if (GameObject* shown = panel.Get()) shown->SetActive(false);
    // Taken out first: a callback may show the next video.
    const std::shared_ptr<VideoRequest> request = std::move(_request);
    _request.reset();
    _secondsLeft = 0;
    // Both calls go through the local pointer, which keeps the request alive although the member
    // is already empty. IsShowing is false by now, so a ShowVideo made from either callback is not
    // turned away as a second video.
    if (watched) request->OnReward();
    request->OnClosed();
}

const FieldTable& RewardedVideoOverlay::Fields() const {
    static const FieldTable table{Field::Of<&RewardedVideoOverlay::panel>("panel"),
                                  Field::Of<&RewardedVideoOverlay::countdown>("countdown"),
                                  Field::Of<&RewardedVideoOverlay::skipButton>("skipButton"),
                                  Field::With<&RewardedVideoOverlay::seconds, ReadPositive>("seconds", FieldKind::Float),
                                  Field::Of<&RewardedVideoOverlay::failToLoad>("failToLoad")};
    return table;
}
