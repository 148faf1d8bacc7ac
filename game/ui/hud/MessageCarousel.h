#pragma once
// The HUD's feed of items gained: ten slots under the main canvas's message node. A message
// enters at the last slot and moves one slot toward the first on every move, leaving after ten;
// messages that arrive together wait in a queue and enter one per move. A move happens every
// ten frames, whatever the frame time or the time scale (the clock advances by a fixed 0.1 a
// frame), so the feed keeps going while a window pauses the game.

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/frame/Timer.h"

class MessageUI;
class Transform;
struct Sprite;

class MessageCarousel final : public SingletonTool<MessageCarousel> {
public:
    static constexpr int SlotCount = 10;
    static constexpr float FrameStep = 0.1f;

    struct MessageObject {
        const Sprite* icon = nullptr;
        int count = 0;
    };

    MessageCarousel();

    // Puts the message node above the rest of the canvas and fills it with the empty slots
    // (from the database's message-slot template). Without a main canvas or a slot template
    // the carousel has no slots and only queues.
    void Start() override;
    void Update() override;

    void Add(const Sprite* icon, int count);
    // Every slot takes the next one's contents; the last takes the first queued message.
    void MoveAction();

    const std::vector<Ref<MessageUI>>& Messages() const { return _messages; }

    std::deque<MessageObject> queue;
    Timer moveTimer;

private:
    void CreateSlots(Transform& content);

    std::vector<Ref<MessageUI>> _messages;
};
