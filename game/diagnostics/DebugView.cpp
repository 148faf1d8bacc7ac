/*
 * Drives the development view once a frame: reads the toggle key, drops expired outlines, then has
 * the spawn areas in view record fresh ones, which the overlay callback paints through the main
 * camera. The on/off flag is static, so DrawDebug can ask for it without an instance.
 */
#include "game/diagnostics/DebugView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "game/diagnostics/DrawDebug.h"
#include "game/frame/Config.h"
#include "game/world/SpawnArea.h"

bool DebugView::_on = Config::ShowDebugUI();

void DebugView::SetOn(bool on) {
    _on = on;
    if (DebugInfoLabel* label = DebugInfoLabel::Instance()) label->SetEnabled(on);
    if (!on) DrawDebug::Clear();
}

void DebugView::OnEnable() {
    if (Graphics* graphics = Graphics::Current()) _overlayConnection = graphics->onDrawOverlay.Connect(this, &DebugView::DrawOverlay);
}

void DebugView::OnDisable() { _overlayConnection.Reset(); }

void DebugView::Update() {
    if (Input::GetKeyDown(ToggleKey)) SetOn(!_on);
    DrawDebug::Expire(Time::UnscaledTime());
    if (_on) OutlineSpawnAreasInView();
}

void DebugView::OutlineSpawnAreasInView() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The orthographic size is half the view's height: size 5 with aspect 1.6 sees 8 units to each
    // side of the centre.
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * camera->Aspect();
    const Vector2 eye = camera->Center();
    for (SpawnArea* area : Scene::Active().FindObjectsOfType<SpawnArea>()) {
        if (!area->gameObject().ActiveInHierarchy()) continue;
        const Vector3 at = area->transform().Position();
        // Two centred boxes overlap on an axis while their centres are no farther apart than their
        // half sizes together: with half width 8, an area 4 wide is outlined at distance 10 and
        // skipped at 11.
        if (std::abs(at.x - eye.x) > halfWidth + area->size.x / 2 || std::abs(at.y - eye.y) > halfHeight + area->size.y / 2)
            continue;
        area->Pathfinding().Draw();
    }
}

void DebugView::DrawOverlay(RenderBackend& backend) {
    if (!_on) return;
    if (const Camera* camera = Camera::Main()) DrawDebug::Draw(backend, *camera);
}
