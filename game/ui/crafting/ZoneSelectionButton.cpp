/*
 * A thin layer over a button and the text below it. Awake looks both up once, and the text,
 * listener and interactable calls then work through those references, doing nothing when one is
 * empty. So Awake has to run before a caption or listener is set, or the setting is lost.
 */
#include "game/ui/crafting/ZoneSelectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void ZoneSelectionButton::Awake() {
    _label = GetComponentInChildren<::Text>(true);
    _button = GetComponent<::Button>();
}

Button* ZoneSelectionButton::Button() const { return _button.Get(); }

std::string ZoneSelectionButton::Text() const {
    const ::Text* label = _label.Get();
    return label ? label->GetText() : "";
}

void ZoneSelectionButton::SetText(const std::string& text) {
    if (::Text* label = _label.Get()) label->SetText(text);
}

void ZoneSelectionButton::SetListener(std::function<void()> listener) {
    ::Button* button = _button.Get();
    if (!button) return;
    // Cleared even when the new listener is empty, so a reused button can't keep the click of its
    // previous zone.
    button->RemoveAllListeners();
    if (listener) button->AddListener(std::move(listener));
}

void ZoneSelectionButton::SetColor(Color color) {
    if (Graphic* image = GetComponent<Graphic>()) image->SetColor(color);
}

void ZoneSelectionButton::SetInteractable(bool interactable) {
    if (::Button* button = _button.Get()) button->SetInteractable(interactable);
}
