/*
 * Shows queued messages in a row of slots that shifts at a steady pace. Add only queues; Update
 * advances the timer, whose finish calls MoveAction, and that shifts the row and takes one message
 * from the queue. Start must connect the timer and build the slots before anything can appear.
 */
#include "game/ui/hud/MessageCarousel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/items/DatabaseTool.h"
#include "game/ui/hud/MainCanvas.h"
#include "game/ui/hud/MessageUI.h"

MessageCarousel::MessageCarousel() : moveTimer(1, nullptr, false, true) {}

void MessageCarousel::Start() {
    moveTimer.OnFinish.Add(this, &MessageCarousel::MoveAction);
    // The canvas is built with the scene, after the services were created: it is found here.
    MainCanvas* canvas = MainCanvas::Instance();
    Transform* content = canvas ? canvas->messageContent.Get() : nullptr;
    if (!content) return;
    content->SetAsLastSibling();
    CreateSlots(*content);
}

void MessageCarousel::CreateSlots(Transform& content) {
    const std::string& slotTemplate = DatabaseTool::Prefab().messageUIPrefab;
    if (slotTemplate.empty()) return;
    for (int i = 0; i < SlotCount; ++i) {
        GameObject* object = TemplateLibrary::Default().Instantiate(slotTemplate, &content);
        auto* slot = object->GetComponent<MessageUI>();
        if (!slot) throw std::runtime_error("the message slot template \"" + slotTemplate + "\" has no MessageUI");
        // The template's parts may be switched on, so each new slot is blanked.
        slot->SetEmpty();
        _messages.emplace_back(slot);
    }
}

void MessageCarousel::Update() { moveTimer.Update(FrameStep); }

void MessageCarousel::Add(const Sprite* icon, int count) { queue.push_back({icon, count}); }

void MessageCarousel::MoveAction() {
    if (_messages.empty()) return;
    // Runs from the first slot up, so each neighbour is copied before it is overwritten. Slots A,
    // B, C with D queued become B, C, D.
    for (std::size_t i = 0; i + 1 < _messages.size(); ++i) {
        MessageUI* slot = _messages[i].Get();
        const MessageUI* next = _messages[i + 1].Get();
        if (slot && next) slot->Set(*next);
    }
    MessageUI* last = _messages.back().Get();
    if (!last) return;
    // Without blanking, the last slot's old message would be copied forward again on every move.
    if (queue.empty()) {
        last->SetEmpty();
        return;
    }
    const MessageObject message = queue.front();
    queue.pop_front();
    last->Set(message.icon, message.count);
}
