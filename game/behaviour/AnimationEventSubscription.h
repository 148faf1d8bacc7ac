#pragma once
// One subscription of a behaviour to an actor's animation events (its animator's event relay).
// Subscribing again drops the earlier subscription first, so it is never doubled; it ends by
// itself when the subscription is destroyed, so a relay never calls a state that is gone.

#include <functional>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class AnimationEventHandler;
namespace VexCore {
class Person;
}

class AnimationEventSubscription {
public:
    AnimationEventSubscription() = default;
    AnimationEventSubscription(const AnimationEventSubscription&) = delete;
    AnimationEventSubscription& operator=(const AnimationEventSubscription&) = delete;

    // Nothing when the actor has no animator or its animator no relay.
    void Subscribe(const VexCore::Person& person, std::function<void(const std::string&)> callback);
    void Unsubscribe();
    bool Subscribed() const;

private:
    Ref<AnimationEventHandler> _handler;  // whose relay the subscription is on
    Connection _connection;
};
