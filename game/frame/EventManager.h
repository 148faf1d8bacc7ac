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
//
// Subscribing, leaving and the subscription check cost constant time outside a delivery, so that
// thousands of actors switched off at once (each leaving its lists) do not pay for each other: a
// subscriber that leaves outside a delivery leaves a hole, and the list closes its holes before
// the next delivery, keeping the order of the others. Inside a delivery it leaves at once, as said
// above.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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
        const std::shared_ptr<Subscribers> subscribers = SubscribersOf(typeid(T));
        if (!subscribers) return;
        const Delivery delivery(*subscribers);
        const std::vector<EventListenerBase*>& list = subscribers->list;
        for (std::size_t i = 0; i < list.size(); ++i) static_cast<EventListener<T>*>(list[i])->OnEvent(newEvent);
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

    // The subscribers of one type. Each pointer was made from an EventListener<T>* of the list's
    // own type T; null pointers are holes, which exist only while no delivery runs.
    // Each subscriber knows its place in the list (EventListenerBase::_busPlace).
    struct Subscribers {
        std::vector<EventListenerBase*> list;
        std::size_t holes = 0;
        int deliveries = 0;

        std::size_t Count() const { return list.size() - holes; }
        // The place of `listener` in `list`, or list.size().
        std::size_t Find(const EventListenerBase* listener) const;
        // Tells the subscribers from `from` on where they are now.
        void Renumber(std::size_t from);
        void CloseHoles();
    };
    // A delivery under way: holes are closed before it, none are made during it.
    class Delivery {
    public:
        explicit Delivery(Subscribers& s) : _s(s) {
            if (_s.deliveries++ == 0 && _s.holes > 0) _s.CloseHoles();
        }
        ~Delivery() { --_s.deliveries; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        Subscribers& _s;
    };

    using SubscriberMap = std::unordered_map<std::type_index, std::shared_ptr<Subscribers>>;
    static SubscriberMap& SubscribersList();
    static std::shared_ptr<Subscribers> SubscribersOf(std::type_index type);
    static void Subscribe(std::type_index type, EventListenerBase* listener);
    static void Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept;
};
