#include "game/control/CameraZoom.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraFollow.h"

void CameraZoom::ReadFields(const nlohmann::json& fields, TemplateReader& /*reader*/) {
    Fields::Read(fields, "zoomMax", _zoomMax);
}

void CameraZoom::Awake() {
    _virtualCam = GetComponent<CameraFollow>();
    if (CameraFollow* rig = _virtualCam.Get()) rig->SetOrthographicSize(_zoomMax);
}
