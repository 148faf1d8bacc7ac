/*
 * Ties a window's visibility to the game's pause and lets its buttons close it. Show and OnlyHide
 * switch both together, and Hide adds the event that reports the closing. Button clicks reach Hide
 * through HideAction, so a subclass's override runs for them too.
 */
#include "game/ui/windows/Window.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/EventManager.h"
#include "game/frame/Game.h"
#include "game/ui/windows/WindowHideOnClick.h"

void Window::Awake() {
    WindowHideOnClick* closer = GetComponentInChildren<WindowHideOnClick>(true);
    if (!closer) return;
    if (Button* button = closer->GetComponent<Button>()) button->AddListener(HideAction());
}

void Window::Start() {
    // A window opened before its first frame (a console line right after start) stays open.
    if (hideOnStart && !_shownBeforeStart) OnlyHide();
}

void Window::Show() {
    // Set before the activation, so that a Start which follows it finds the flag and skips its
    // OnlyHide.
    _shownBeforeStart = true;
    Game::SetPause(true);
    gameObject().SetActive(true);
}

void Window::Hide() {
    OnlyHide();
    TriggerHideEvent();
}

void Window::OnlyHide() {
    Game::SetPause(false);
    gameObject().SetActive(false);
}

void Window::TriggerHideEvent() {
    if (triggerHideEvent) EventManager::TriggerEvent(Events::HideWindow{});
}

std::function<void()> Window::HideAction() {
    return [self = Ref<Window>(this)] {
        if (Window* window = self.Get()) window->Hide();
    };
}

void Window::WireHideThen(Button* button, std::function<void()> call) {
    if (!button) return;
    // Also drops the listener that Awake may have put on this same button; with both, one click
    // would run Hide twice.
    button->RemoveAllListeners();
    button->AddListener(HideAction());
    if (call) button->AddListener(std::move(call));
}

const FieldTable& Window::Fields() const {
    static const FieldTable table{Field::Of<&Window::hideOnStart>("hideOnStart"),
                                  Field::Of<&Window::triggerHideEvent>("triggerHideEvent")};
    return table;
}
