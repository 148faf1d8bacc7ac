#pragma once
// The event bus: parts of the game that must not know each other talk through it. An event is a
// small value record and its type is the channel; every subscriber of that type gets its own copy
// at once, synchronously, in subscription order. Main thread only.
//
// Delivery walks the live list of subscribers by index, reading its length before each step:
//   - a subscriber added during a delivery of its type is called in that delivery;
//   - a subscriber removed during the delivery moves the later ones down one place, so the one
//     right after it is skipped this time;
//   - when the list empties during the delivery, the delivery ends; a later subscription starts a
//     fresh list, which the running delivery does not see.
// Deliveries nest: a subscriber may raise another record (or the same type) from OnEvent, and
// that delivery runs to its end first. An exception thrown by a subscriber ends the delivery
// there and propagates to the publisher.
//
// The bus holds plain pointers and owns no subscriber; a subscriber leaves by RemoveListener, by
// ending the Connection that Connect returned, or when it is destroyed (see EventListener).

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Connection.h"
#include "game/frame/EventListener.h"

class EventManager {
public:
    // Subscribes `listener` to records of type T; subscribing twice keeps one subscription.
    // A null listener throws std::invalid_argument.
    template <class T>
    static void AddListener(EventListener<T>* listener) {
        Subscribe(typeid(T), listener);
    }

    // Unsubscribes `listener` from T; nothing happens when it was not subscribed.
    template <class T>
    static void RemoveListener(EventListener<T>* listener) {
        Unsubscribe(typeid(T), listener);
    }

    // Subscribes as AddListener does; the subscription ends with the returned connection.
    template <class T>
    [[nodiscard]] static Connection Connect(EventListener<T>* listener) {
        AddListener(listener);
        return Connection([listener] { RemoveListener(listener); });
    }

    // Delivers a copy of `newEvent` to each current subscriber of T. Raising a type nobody listens
    // to does nothing.
    template <class T>
    static void TriggerEvent(const T& newEvent) {
        // Held for the whole delivery: the bus drops an emptied list, and a delivery running on
        // it must still be able to find out that it is empty.
        const std::shared_ptr<const Subscribers> subscribers = SubscribersOf(typeid(T));
        if (!subscribers) return;
        for (std::size_t i = 0; i < subscribers->size(); ++i)
            static_cast<EventListener<T>*>((*subscribers)[i])->OnEvent(newEvent);
    }

    // Whether `receiver` is subscribed to `type`.
    static bool SubscriptionExists(std::type_index type, const EventListenerBase* receiver);
    template <class T>
    static bool SubscriptionExists(const EventListener<T>* receiver) {
        return SubscriptionExists(typeid(T), receiver);
    }

    // Whether `type` has an entry; it has one only while someone is subscribed to it.
    static bool HasSubscribers(std::type_index type);

private:
    friend class EventListenerBase;

    // Each pointer was made from an EventListener<T>* of the list's own type T.
    using Subscribers = std::vector<EventListenerBase*>;

    static std::shared_ptr<Subscribers> SubscribersOf(std::type_index type);
    static void Subscribe(std::type_index type, EventListenerBase* listener);
    static void Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept;
};
