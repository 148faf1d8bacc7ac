#pragma once
// The development view: the debug rows, the frame rate in the window's corner and the outlines of
// DrawDebug. F3 switches it on and off; the shipped game starts with it off (Config's flags).
// The component drives the view: it reads the key, outlines the cells of the spawn areas in view,
// lets outlines expire and draws them over the world; the rows and the frame rate draw
// themselves while the view is on.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

class RenderBackend;

class DebugView final : public Component {
public:
    static constexpr const char* ToggleKey = "f3";

    static bool IsOn() { return _on; }
    // Also shows or hides the debug rows; switching off forgets the outlines.
    static void SetOn(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawOverlay(RenderBackend& backend);
    // The cells of every spawn area the camera sees, walkable green and blocked red, this frame.
    void OutlineSpawnAreasInView();

    Connection _overlayConnection;  // to the overlay pass of the Graphics current when enabled
    static bool _on;
};
