#include "game/diagnostics/DebugView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "game/diagnostics/DrawDebug.h"
#include "game/frame/Config.h"

bool DebugView::_on = Config::ShowDebugUI();

void DebugView::SetOn(bool on) {
    _on = on;
    if (DebugInfoLabel* label = DebugInfoLabel::Instance()) label->SetEnabled(on);
    if (!on) DrawDebug::Clear();
}

void DebugView::OnEnable() {
    _graphics = Graphics::Current();
    if (_graphics) _graphics->onDrawOverlay.Add(this, &DebugView::DrawOverlay);
}

void DebugView::OnDisable() {
    if (_graphics && _graphics == Graphics::Current()) _graphics->onDrawOverlay.Remove(this, &DebugView::DrawOverlay);
    _graphics = nullptr;
}

void DebugView::Update() {
    if (Input::GetKeyDown(ToggleKey)) SetOn(!_on);
    DrawDebug::Expire(Time::UnscaledTime());
}

void DebugView::DrawOverlay(RenderBackend& backend) {
    if (!_on) return;
    if (const Camera* camera = Camera::Main()) DrawDebug::Draw(backend, *camera);
}
