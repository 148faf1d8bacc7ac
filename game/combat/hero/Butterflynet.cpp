/*
 * Finds the net's swing once in Start and keeps it hidden; UseNet then works on that stored
 * animator and does nothing when none was found.
 */
#include "game/combat/hero/Butterflynet.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/entities/Person.h"

void Butterflynet::Start() {
    _person = GetComponentInParent<VexCore::Person>();
    // The net's own swing, below it: not an animator on its own object.
    std::vector<Animator*> animators;
    gameObject().GetComponentsInChildren(animators, true);
    // The search can also return an animator on the net's own object, and hiding that object would
    // hide the net itself. The first one elsewhere wins.
    for (Animator* animator : animators)
        if (&animator->gameObject() != &gameObject()) {
            _animation = animator;
            break;
        }
    if (Animator* animation = _animation.Get()) animation->gameObject().SetActive(false);
}

void Butterflynet::UseNet() {
    Animator* animation = _animation.Get();
    if (!animation) return;
    // Start left this object inactive, so it is switched on before the clip is played.
    animation->gameObject().SetActive(true);
    animation->Play(UseClip);
}

bool Butterflynet::CheckNet(int monsterLvl) const {
    (void)monsterLvl;
    return false;
}

VexCore::Person* Butterflynet::GetPerson() const { return _person.Get(); }

Animator* Butterflynet::GetAnimation() const { return _animation.Get(); }
