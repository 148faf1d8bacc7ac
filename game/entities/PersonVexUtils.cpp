// The actor helpers of VexUtils: they live with the actor, which the frame's utilities must not
// include.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"

VexCore::Person* VexUtils::getPerson(GameObject& object) { return object.GetComponentInParent<VexCore::Person>(); }

void VexUtils::Drag(Transform& owner, VexCore::Person& target, float duration) {
    // A new pull replaces the running one, so two pulls never fight over the body.
    target.dragTween.Kill();
    Rigidbody2D* body = target.gameObject().GetComponentInChildren<Rigidbody2D>(true);
    if (body) target.dragTween = Tweens::Move(*body, Ext::Vector2D(owner.Position()), duration);
    else target.dragTween = Tweens::Move(target.transform(), owner.Position(), duration);
}

void VexUtils::DragForce(Transform& owner, VexCore::Person& target, float duration) {
    target.dragTween.Kill();
    target.dragTween = Tweens::Move(target.transform(), owner.Position(), duration);
}
