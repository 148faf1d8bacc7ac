#pragma once
// The holder of the game's camera, on the "Main Camera" object: it finds the follow rig on its
// object or among its children when it is created, and points the rig at the hero.

#include "engine/core/Ref.h"
#include "game/frame/Singleton.h"

class CameraFollow;
class Transform;

class MainCamera : public Singleton<MainCamera> {
public:
    // The follow rig, or nullptr when the camera has none.
    CameraFollow* VirtualCamera() const;
    // The rig follows `target` from now on and is switched on; a target it did not follow
    // before is jumped to on this frame's LateUpdate.
    void SetFollow(Transform* target);

    void Awake() override;

private:
    Ref<CameraFollow> _camera;
};
