/*
 * Finds an actor's event relay through its animator and holds one connection to it.
 */
#include "game/behaviour/AnimationEventSubscription.h"

#include <utility>

#include "game/combat/AnimationEventHandler.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/entities/Person.h"

void AnimationEventSubscription::Subscribe(const VexCore::Person& person,
                                           std::function<void(const std::string&)> callback) {
    // Comes before the lookup, so the old subscription ends even when the new actor has no relay.
    Unsubscribe();
    ImprovedAnimator* animator = person.GetImprovedAnimator();
    AnimationEventHandler* handler = animator ? animator->EventHandler() : nullptr;
    if (!handler) return;
    _handler = handler;
    _connection = handler->OnEvent.Connect(std::move(callback));
}

void AnimationEventSubscription::Unsubscribe() {
    _connection.Reset();
    _handler = nullptr;
}

// Needs a live connection and a relay that is still set.
bool AnimationEventSubscription::Subscribed() const { return _connection.Connected() && _handler; }
