/*
 * Finds the HUD of the running scene for other code and fits its buttons to the windows this build
 * has. At start, each button that opens a window is shown or hidden by whether that window is
 * registered, so no visible one leads nowhere.
 */
#include "game/ui/hud/HUD.h"

#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/HeroHpUI.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/ui/windows/WindowShowOnClick.h"

HUD* HUD::InScene() {
    // The object known to the window system wins, and the scene search is only for when there is
    // none. If that object carries no HUD component the result is null, without a search.
    if (const UIEventListener* windows = UIEventListener::TryInstance())
        if (GameObject* known = windows->Hud()) return known->GetComponent<HUD>();
    Scene* scene = Scene::ActiveOrNull();
    return scene ? scene->FindObjectOfType<HUD>(true) : nullptr;
}

void HUD::Start() {
    std::vector<WindowShowOnClick*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    // The answer is applied both ways: a button saved as inactive is switched on when its window
    // is registered. This runs once, so a window registered after Start does not bring its button
    // back.
    for (WindowShowOnClick* button : buttons) button->gameObject().SetActive(UIEventListener::IsRegistered(button->windowId));
}

const FieldTable& HUD::Fields() const {
    static const FieldTable table{Field::Of<&HUD::fpsLabel>("fpsLabel"),
                                  Field::Of<&HUD::deviceIdLabel>("deviceIdLabel"),
                                  Field::Of<&HUD::heroHpUi>("heroHpUi"),
                                  Field::Of<&HUD::gemstoneCountLabel>("gemstoneCountLabel"),
                                  Field::Of<&HUD::speederBtn>("speederBtn"),
                                  Field::Of<&HUD::healBtn>("healBtn"),
                                  Field::Of<&HUD::healTimerLabel>("healTimerLabel"),
                                  Field::Of<&HUD::healArrow>("healArrow"),
                                  Field::Of<&HUD::miniMapButton>("miniMapButton"),
                                  Field::Of<&HUD::speedBuffPanel>("speedBuffPanel"),
                                  Field::Of<&HUD::speedBuffLabel>("speedBuffLabel")};
    return table;
}
