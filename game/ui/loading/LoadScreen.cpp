#include "game/ui/loading/LoadScreen.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"

Slider* LoadScreen::Bar() const { return slider.Get(); }

float LoadScreen::BarValue(float progress) { return std::clamp(progress / 0.9f, 0.f, 1.f); }

const FieldTable& LoadScreen::Fields() const {
    static const FieldTable table{Field::Of<&LoadScreen::slider>("slider")};
    return table;
}

void LoadScreen::Start() {
    if (Slider* bar = slider.Get()) bar->SetValue(0);
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return;
    // The game's build steps ask the services of earlier steps for their work, so its objects
    // wake as they are built; they start running once the game scene has replaced this one.
    _operation = scenes->LoadSceneAsync(GameScene, StagedObjects::Awake);
}

void LoadScreen::Update() {
    if (!_operation || _operation->IsDone()) return;
    if (Slider* bar = slider.Get()) bar->SetValue(BarValue(_operation->Progress()));
}
