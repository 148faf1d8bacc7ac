/*
 * Forwards a listener's unsubscription to the bus from here, because EventManager.h itself
 * includes EventListener.h.
 */
#include "game/frame/EventListener.h"

#include "game/frame/EventManager.h"

void EventListenerBase::Unsubscribe(std::type_index type, EventListenerBase* listener) noexcept {
    EventManager::Unsubscribe(type, listener);
}
