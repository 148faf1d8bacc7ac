#include "game/behaviour/Roboslime.h"

#include "game/combat/AnimationEvent.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

void Roboslime::OnStart() {
    Slime::OnStart();
    Listen();
}

// The actor finds its animator when it is created, which may come after this is first enabled;
// subscribing again on start covers that.
void Roboslime::OnEnable() { Listen(); }

void Roboslime::OnDisable() {
    Slime::OnDisable();
    _events.Unsubscribe();
}

void Roboslime::Listen() {
    _events.Subscribe(Actor(), [this](const std::string& name) { OnAnimationEvent(name); });
}

void Roboslime::OnAnimationEvent(const std::string& eventName) {
    if (eventName.find(AnimationEvent::Landing) == std::string::npos) return;
    VexCore::Person& actor = Actor();
    Targets& targets = actor.GetTargets();
    if (!targets.HasTargetsForAttack()) return;
    VexCore::Person* target = targets.FirstTargetForAttack();
    VexUtils::Drag(transform(), *target, DragSeconds);
    target->Hit(actor);
}
