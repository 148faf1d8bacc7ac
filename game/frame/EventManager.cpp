/*
 * Keeps one subscriber list per record type and lets listeners join and leave it in constant time
 * outside a delivery. Each listener remembers its own index, so every change that moves entries
 * must renumber them. How a listener leaves depends on whether a delivery is running on its list:
 * the entry is either erased at once or nulled and compacted later.
 */
#include "game/frame/EventManager.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

// Never destroyed, so that a subscriber that leaves the bus while the process ends finds it still there.
EventManager::SubscriberMap& EventManager::SubscribersList() {
    static SubscriberMap* subscribersList = new SubscriberMap;
    return *subscribersList;
}

// The remembered index is trusted only after the slot is compared; NotOnBus is the largest size_t,
// so it fails the bounds test.
std::size_t EventManager::Subscribers::Find(const EventListenerBase* listener) const {
    const std::size_t at = listener->_busPlace;
    return at < list.size() && list[at] == listener ? at : list.size();
}

void EventManager::Subscribers::Renumber(std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i)
        if (list[i]) list[i]->_busPlace = i;
}

void EventManager::Subscribers::CloseHoles() {
    const auto first = std::find(list.begin(), list.end(), nullptr);
    // Taken as an index before the erase, which invalidates the iterator. Places before the first
    // hole stay valid: [A, null, B, C] becomes [A, B, C], renumbered from 1.
    const std::size_t from = static_cast<std::size_t>(first - list.begin());
    list.erase(std::remove(first, list.end(), nullptr), list.end());
    holes = 0;
    Renumber(from);
}

std::shared_ptr<EventManager::Subscribers> EventManager::SubscribersOf(std::type_index type) {
    const SubscriberMap& map = SubscribersList();
    const auto found = map.find(type);
    return found == map.end() ? nullptr : found->second;
}

void EventManager::Subscribe(std::type_index type, EventListenerBase* listener) {
    if (!listener) throw std::invalid_argument("a null listener cannot subscribe");
    std::shared_ptr<Subscribers>& subscribers = SubscribersList()[type];
    if (!subscribers) subscribers = std::make_shared<Subscribers>();
    if (subscribers->Find(listener) != subscribers->list.size()) return;
    subscribers->list.push_back(listener);
    listener->_busPlace = subscribers->list.size() - 1;
}

void EventManager::Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept {
    SubscriberMap& map = SubscribersList();
    const auto found = map.find(type);
    if (found == map.end()) return;
    Subscribers& subscribers = *found->second;
    const std::size_t at = subscribers.Find(listener);
    if (at == subscribers.list.size()) return;
    listener->_busPlace = EventListenerBase::NotOnBus;
    if (subscribers.deliveries > 0) {
        // The later subscribers move down one place, as the delivery under way expects.
        subscribers.list.erase(subscribers.list.begin() + static_cast<std::ptrdiff_t>(at));
        subscribers.Renumber(at);
    } else {
        subscribers.list[at] = nullptr;
        // With 40 subscribers leaving one by one, the 29th departure compacts the list: 29 holes
        // exceed 11 + 16.
        ++subscribers.holes;
        // Holes never outnumber the subscribers for long.
        if (subscribers.holes > subscribers.Count() + 16) subscribers.CloseHoles();
    }
    if (subscribers.Count() == 0) {
        // A delivery still holding the list sees it end.
        subscribers.list.clear();
        subscribers.holes = 0;
        // Must come last, since it may free the list that `subscribers` refers to.
        map.erase(found);
    }
}

bool EventManager::SubscriptionExists(std::type_index type, const EventListenerBase* receiver) {
    const std::shared_ptr<Subscribers> subscribers = SubscribersOf(type);
    return subscribers && subscribers->Find(receiver) != subscribers->list.size();
}

bool EventManager::HasSubscribers(std::type_index type) { return SubscribersList().contains(type); }
