#pragma once
// Subscribers of the event bus (EventManager). A class implements EventListener<T> once for each
// record type T it wants; one class may listen to several types.

#include <cstddef>
#include <typeindex>
#include <typeinfo>

// The marker shared by every subscriber; the bus keeps its lists as lists of these.
class EventListenerBase {
public:
    virtual ~EventListenerBase() = default;

protected:
    EventListenerBase() = default;
    // A copy is subscribed to nothing; an assigned listener keeps its own subscription.
    EventListenerBase(const EventListenerBase&) {}
    EventListenerBase& operator=(const EventListenerBase&) { return *this; }

    // Drops the subscription of `listener` to `type`, if there is one.
    static void Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept;

private:
    friend class EventManager;
    static constexpr std::size_t NotOnBus = static_cast<std::size_t>(-1);
    // Where the bus keeps this subscriber in the list of its type (one EventListener<T> listens
    // to T only), or NotOnBus.
    std::size_t _busPlace = NotOnBus;
};

template <class T>
class EventListener : public EventListenerBase {
public:
    // Receives its own copy of the record: changing it does not change what the next subscriber gets.
    virtual void OnEvent(T e) = 0;

    // A listener destroyed while still subscribed leaves the bus, so that no delivery reaches it
    // afterwards. Subscribers still unsubscribe when they are disabled; this only guards the end
    // of their life. (A copy of a listener is not subscribed to anything.)
    ~EventListener() override { Unsubscribe(typeid(T), this); }
};
