#pragma once
// The frame rate: the unscaled frame time smoothed by a tenth each frame, shown as "FPS:60". The
// text goes to the HUD's frame-rate label (while there is a window service), and is drawn in the window's top-right corner while
// the debug view is on.

#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/diagnostics/ScreenText.h"
#include "game/frame/Singleton.h"

class HUD;
class RenderBackend;

class FPSDisplay final : public Singleton<FPSDisplay> {
public:
    static constexpr float Smoothing = 0.1f;
    static constexpr int CornerFontSize = 16;

    // "FPS:" and the smoothed frame rate rounded to a whole number; empty before the first frame.
    const std::string& Text() const { return _text; }
    // The smoothed frame time in seconds.
    float DeltaTime() const { return _deltaTime; }

    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawCorner(RenderBackend& backend);

    float _deltaTime = 0;
    std::string _text;
    Ref<HUD> _hud;  // whose frame-rate label shows the text, once the window service has it
    ScreenText _corner;
    Connection _overlayConnection;  // to the overlay pass of the Graphics current when enabled
};
