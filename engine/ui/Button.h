#pragma once
// A control that runs its click listeners when the pointer goes down and comes up on it (or
// when Press is called, for the console and tests), while it is interactable.

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

class Button final : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    CallbackId AddListener(std::function<void()> listener) { return onClick.Add(std::move(listener)); }
    void RemoveListener(CallbackId id) { onClick.Remove(id); }
    void RemoveAllListeners() { onClick.Clear(); }

    // Clicks the button as the pointer would: nothing happens when it is inactive or not interactable.
    // Returns whether the listeners ran.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
};
