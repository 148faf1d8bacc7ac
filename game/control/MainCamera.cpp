#include "game/control/MainCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/CameraFollow.h"

CameraFollow* MainCamera::VirtualCamera() const { return _camera.Get(); }

void MainCamera::Awake() { _camera = GetComponentInChildren<CameraFollow>(true); }

void MainCamera::SetFollow(Transform* target) {
    CameraFollow* rig = _camera.Get();
    if (!rig) return;
    // A new target (the first hero, or one born again far away) is met at once rather than
    // swept to across the map.
    if (rig->Follow() != target) rig->SnapOnNextLateUpdate();
    rig->SetFollow(target);
    rig->SetEnabled(true);
}
