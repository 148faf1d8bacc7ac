#include "game/diagnostics/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/DebugView.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"

void FPSDisplay::Update() { _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * Smoothing; }

void FPSDisplay::LateUpdate() {
    // Before any frame time was measured there is no rate to show.
    if (_deltaTime <= 0) return;
    // Whole frames per second, halves rounded away from zero.
    // Written in place, so that the per-frame text costs no allocation.
    char text[32];
    const int length = std::snprintf(text, sizeof text, "FPS:%ld", std::lround(1.0 / static_cast<double>(_deltaTime)));
    _text.assign(text, static_cast<std::size_t>(length));
    if (!UIEventListener::TryInstance()) return;
    if (!_hud) _hud = HUD::InScene();
    if (::Text* label = _hud ? _hud->fpsLabel.Get() : nullptr; label && label->GetText() != _text) label->SetText(_text);
}

void FPSDisplay::OnEnable() {
    if (Graphics* graphics = Graphics::Current()) _overlayConnection = graphics->onDrawOverlay.Connect(this, &FPSDisplay::DrawCorner);
}

void FPSDisplay::OnDisable() { _overlayConnection.Reset(); }

void FPSDisplay::DrawCorner(RenderBackend& backend) {
    if (!DebugView::IsOn()) return;
    const Vector2Int size = backend.OutputSize();
    const Rect corner{0, 4, static_cast<float>(size.x) - 8, static_cast<float>(CornerFontSize) * 1.5f};
    _corner.Draw(backend, _text, CornerFontSize, Color::White(), corner, 1.f, 0.5f);
}
