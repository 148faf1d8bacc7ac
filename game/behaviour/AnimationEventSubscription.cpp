#include "game/behaviour/AnimationEventSubscription.h"

#include <utility>

#include "game/combat/AnimationEventHandler.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"

AnimationEventSubscription::~AnimationEventSubscription() { Unsubscribe(); }

void AnimationEventSubscription::Subscribe(const VexCore::Person& person,
                                           std::function<void(const std::string&)> callback) {
    Unsubscribe();
    ImprovedAnimator* animator = person.GetImprovedAnimator();
    AnimationEventHandler* handler = animator ? animator->EventHandler() : nullptr;
    if (!handler) return;
    _handler = handler;
    _id = handler->OnEvent.Add(std::move(callback));
}

void AnimationEventSubscription::Unsubscribe() {
    if (AnimationEventHandler* handler = _handler.Get()) handler->OnEvent.Remove(_id);
    _handler = nullptr;
    _id = 0;
}

bool AnimationEventSubscription::Subscribed() const { return _id != 0 && _handler; }
