#pragma once
// A fire of the dance: it burns where it was set and, at its clip's "EndAnimEvent", goes back to
// the pool and raises onRelease (then forgets who listened: a pooled fire serves other dances).

#include "engine/core/Callback.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/combat/Bullet.h"

class AnimationEventHandler;

class DanceBullet : public Bullet {
public:
    static constexpr const char* EndAnim = "EndAnimEvent";

    DanceBullet();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(const std::string& eventName);

    CallbackList<> onRelease;

private:
    Ref<AnimationEventHandler> _handler;
    Connection _eventConnection;
};
