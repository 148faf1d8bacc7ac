/*
 * Passes each MessageEvent from the bus to the carousel's queue, from OnEnable until OnDisable
 * drops the connection.
 */
#include "game/ui/hud/MessageCarouselController.h"

#include "game/frame/EventManager.h"
#include "game/ui/hud/MessageCarousel.h"

MessageCarouselController::MessageCarouselController() : _messageCarousel(MessageCarousel::Instance()) {}

void MessageCarouselController::OnEnable() { _eventConnection = EventManager::Connect<Events::MessageEvent>(this); }

void MessageCarouselController::OnDisable() { _eventConnection.Reset(); }

void MessageCarouselController::OnEvent(Events::MessageEvent e) { _messageCarousel->Add(e.Sprite, e.Count); }
