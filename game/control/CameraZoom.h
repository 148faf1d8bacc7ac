#pragma once
// Gives the camera's follow rig its lens size when it is created: how much of the world the
// player sees around the hero.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraFollow;

class CameraZoom : public Component {
public:
    float ZoomMax() const { return _zoomMax; }

    // Field: "zoomMax" (half the view's height in world units, default 10).
    const FieldTable& Fields() const override;
    void Awake() override;

private:
    Ref<CameraFollow> _virtualCam;
    float _zoomMax = 10;
};
