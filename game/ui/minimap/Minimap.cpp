#include "game/ui/minimap/Minimap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraFollow.h"
#include "game/control/CameraZoom.h"
#include "game/control/MainCamera.h"
#include "game/control/TargetPlayerTool.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"

Button* Minimap::MinimapButton() {
    const HUD* hud = HUD::InScene();
    return _button.Bind(hud ? hud->miniMapButton.Get() : nullptr);
}

MainCamera* Minimap::CameraHolder() {
    if (MainCamera* known = _camera.Get()) return known;
    MainCamera* holder = nullptr;
    if (const TargetPlayerTool* target = TargetPlayerTool::TryInstance()) holder = target->Camera();
    if (!holder)
        if (Scene* scene = Scene::ActiveOrNull()) holder = scene->FindObjectOfType<MainCamera>();
    if (!holder) return nullptr;
    _camera = Ref<MainCamera>(holder);
    // The normal view is the one the camera is authored with, so that switching the overview
    // off comes back to it and the game does not zoom by itself when it starts.
    if (const CameraZoom* zoom = holder->GetComponent<CameraZoom>()) _normalSize = static_cast<std::int32_t>(zoom->ZoomMax());
    if (!_isMinimap) needSize = _normalSize;
    return holder;
}

void Minimap::Start() {
    if (Button* button = MinimapButton()) button->gameObject().SetActive(true);
    needSize = _normalSize;
    CameraHolder();
}

void Minimap::Update() {
    // The HUD of a reloaded scene is a new one: wire and show it as soon as it is there.
    if (!_button.Get())
        if (Button* button = MinimapButton()) button->gameObject().SetActive(true);
    if (const MainCamera* holder = CameraHolder())
        if (CameraFollow* camera = holder->VirtualCamera()) ApproachNeedSize(*camera);
}

void Minimap::ButtonAction() {
    _isMinimap = !_isMinimap;
    needSize = _isMinimap ? _minimapSize : _normalSize;
}

void Minimap::SetNormalSize(std::int32_t size) {
    _normalSize = size;
    if (!_isMinimap) needSize = size;
}

void Minimap::ApproachNeedSize(CameraFollow& camera) const {
    const float size = camera.OrthographicSize();
    const auto target = static_cast<float>(needSize);
    if (std::abs(size - target) > SnapDistance) camera.SetOrthographicSize(size + (target - size) * 0.5f);
}
