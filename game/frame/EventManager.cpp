#include "game/frame/EventManager.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

using SubscriberMap = std::unordered_map<std::type_index, std::shared_ptr<std::vector<EventListenerBase*>>>;

// Never destroyed, so that a subscriber that leaves the bus while the process ends finds it still there.
SubscriberMap& SubscribersList() {
    static SubscriberMap* subscribersList = new SubscriberMap;
    return *subscribersList;
}

}  // namespace

std::shared_ptr<EventManager::Subscribers> EventManager::SubscribersOf(std::type_index type) {
    const SubscriberMap& map = SubscribersList();
    const auto found = map.find(type);
    return found == map.end() ? nullptr : found->second;
}

void EventManager::Subscribe(std::type_index type, EventListenerBase* listener) {
    if (!listener) throw std::invalid_argument("a null listener cannot subscribe");
    std::shared_ptr<Subscribers>& subscribers = SubscribersList()[type];
    if (!subscribers) subscribers = std::make_shared<Subscribers>();
    if (std::find(subscribers->begin(), subscribers->end(), listener) == subscribers->end())
        subscribers->push_back(listener);
}

void EventManager::Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept {
    SubscriberMap& map = SubscribersList();
    const auto found = map.find(type);
    if (found == map.end()) return;
    Subscribers& subscribers = *found->second;
    const auto at = std::find(subscribers.begin(), subscribers.end(), listener);
    if (at == subscribers.end()) return;
    subscribers.erase(at);
    if (subscribers.empty()) map.erase(found);
}

bool EventManager::SubscriptionExists(std::type_index type, const EventListenerBase* receiver) {
    const std::shared_ptr<const Subscribers> subscribers = SubscribersOf(type);
    return subscribers && std::find(subscribers->begin(), subscribers->end(), receiver) != subscribers->end();
}

bool EventManager::HasSubscribers(std::type_index type) { return SubscribersList().contains(type); }
