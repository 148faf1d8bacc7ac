#pragma once
// Announces on the HUD's carousel every item the hero was given (MessageEvent on the bus).

#include "engine/core/Connection.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"

class MessageCarousel;

class MessageCarouselController final : public SingletonTool<MessageCarouselController>,
                                        public EventListener<Events::MessageEvent> {
public:
    // Looks the carousel up; it is registered before this service.
    MessageCarouselController();

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(Events::MessageEvent e) override;

private:
    MessageCarousel* _messageCarousel;
    Connection _eventConnection;  // to the message records, while enabled
};
