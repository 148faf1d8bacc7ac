/*
 * Lets the attack animation drive a leap: entry records the start position, subscribes to the
 * actor's events and starts the clip. The Jump event then starts the tween and the Landing event
 * ends the stay. There is no per-frame work, so without a Landing event the state does not finish
 * by itself.
 */
#include "game/behaviour/HopperJumpAwayState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/combat/AnimationEvent.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

void HopperJumpAwayState::OnExecute() {
    VexCore::Person& actor = Actor();
    myPos = Ext::Vector2D(actor.transform().Position());
    _events.Subscribe(actor, [this](const std::string& name) { OnPersonEvent(name); });
    if (ImprovedAnimator* animator = actor.GetImprovedAnimator()) animator->Attack(actor.statusList.Spd());
}

void HopperJumpAwayState::OnFinish() { _events.Unsubscribe(); }

void HopperJumpAwayState::OnPersonEvent(const std::string& eventName) {
    // Names are matched by substring, so extra text around the event word is accepted.
    if (eventName.find(AnimationEvent::Jump) != std::string::npos) {
        Jump();
    } else if (eventName.find(AnimationEvent::Landing) != std::string::npos) {
        // A landing may come before _jumpTime has passed; killing the tween keeps it from moving
        // the body further.
        _moveTween.Kill();
        Finish();
    }
}

void HopperJumpAwayState::Jump() {
    VexCore::Person& actor = Actor();
    // From (2, 0) with view direction (1, 0) and view distance 5, the leap ends at (7, 0).
    const Vector2 end = myPos + actor.ViewDir() * static_cast<float>(actor.statusList.ViewDst());
    if (Rigidbody2D* body = actor.GetComponentInChildren<Rigidbody2D>()) _moveTween = Tweens::Move(*body, end, _jumpTime);
    actor.Flip(true);
}
