#pragma once
// The overview switch: the HUD's minimap button (or its key, M unless the player moved it) toggles the
// camera between the normal view around the hero (lens size 10, or the camera's authored zoom when
// it has one) and a zoomed-out overview of the hero base (lens size 50). The lens does not jump: every frame it closes half the gap to the size
// it is heading for, until it is within 0.1 of it.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/rewards/BoundButton.h"

class CameraFollow;
class MainCamera;

class Minimap final : public SingletonTool<Minimap> {
public:
    static constexpr float SnapDistance = 0.1f;

    // Wires the HUD's minimap button and shows it, and takes the normal size from the camera's
    // zoom; the view starts normal.
    void Start() override;
    // One step of the zoom towards needSize.
    void Update() override;

    // The button's click: overview on or off.
    void ButtonAction();
    // One frame of the zoom: the camera's lens halfway to needSize, or left alone when it is
    // already close enough. Does nothing without a camera.
    void ApproachNeedSize(CameraFollow& camera) const;

    // A new size of the normal view (a wider lens for a large crowd, say): the lens approaches it
    // unless the overview is on, which keeps its own size.
    void SetNormalSize(std::int32_t size);

    bool IsMinimap() const { return _isMinimap; }
    std::int32_t NeedSize() const { return needSize; }
    std::int32_t NormalSize() const { return _normalSize; }
    std::int32_t MinimapSize() const { return _minimapSize; }

private:
    Button* MinimapButton();
    // The game's camera holder, found once it is in the scene; the first find reads its zoom.
    MainCamera* CameraHolder();

    std::int32_t _normalSize = 10;
    std::int32_t _minimapSize = 50;
    bool _isMinimap = false;
    std::int32_t needSize = 10;
    Ref<MainCamera> _camera;
    BoundButton _button{[] {
        if (Minimap* minimap = TryInstance()) minimap->ButtonAction();
    }};
};
