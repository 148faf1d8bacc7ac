#include "game/ui/minimap/Minimap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/CameraFollow.h"
#include "game/control/MainCamera.h"
#include "game/control/TargetPlayerTool.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
CameraFollow* GameCamera() {
    const TargetPlayerTool* target = TargetPlayerTool::TryInstance();
    const MainCamera* holder = target ? target->Camera() : nullptr;
    return holder ? holder->VirtualCamera() : nullptr;
}

bool AnyWindowOpen() {
    const UIEventListener* windows = UIEventListener::TryInstance();
    return windows && !windows->Queue().empty();
}
}  // namespace

Button* Minimap::MinimapButton() {
    const HUD* hud = HUD::InScene();
    return _button.Bind(hud ? hud->miniMapButton.Get() : nullptr);
}

void Minimap::Start() {
    if (Button* button = MinimapButton()) button->gameObject().SetActive(true);
    needSize = _normalSize;
}

void Minimap::Update() {
    // The HUD of a reloaded scene is a new one: wire and show it as soon as it is there.
    if (!_button.Get())
        if (Button* button = MinimapButton()) button->gameObject().SetActive(true);
    if (!AnyWindowOpen() && Input::GetKeyDown("m")) ButtonAction();
    if (CameraFollow* camera = GameCamera()) ApproachNeedSize(*camera);
}

void Minimap::ButtonAction() {
    _isMinimap = !_isMinimap;
    needSize = _isMinimap ? _minimapSize : _normalSize;
}

void Minimap::ApproachNeedSize(CameraFollow& camera) const {
    const float size = camera.OrthographicSize();
    const auto target = static_cast<float>(needSize);
    if (std::abs(size - target) > SnapDistance) camera.SetOrthographicSize(size + (target - size) * 0.5f);
}
