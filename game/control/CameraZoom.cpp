/*
 * Passes the template's zoomMax to the CameraFollow on the same object once, in Awake, so later
 * changes to the field do not reach the rig.
 */
#include "game/control/CameraZoom.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraFollow.h"

const FieldTable& CameraZoom::Fields() const {
    static const FieldTable table{Field::Of<&CameraZoom::_zoomMax>("zoomMax")};
    return table;
}

void CameraZoom::Awake() {
    _virtualCam = GetComponent<CameraFollow>();
    if (CameraFollow* rig = _virtualCam.Get()) rig->SetOrthographicSize(_zoomMax);
}
