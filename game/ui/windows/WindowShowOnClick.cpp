/*
 * Connects a button's click to opening a window by id. Awake adds the listener when there is a
 * Button on the same object, and Fields lets a template choose the id.
 */
#include "game/ui/windows/WindowShowOnClick.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/ui/windows/WindowIdField.h"

void WindowShowOnClick::Awake() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    Ref<WindowShowOnClick> self(this);
    button->AddListener([self] {
        // The id is read at the click, so a later change to it counts; a component that is gone
        // makes the click do nothing.
        if (const WindowShowOnClick* owner = self.Get()) UIEventListener::ShowWindow(owner->windowId, {}, true);
    });
}

const FieldTable& WindowShowOnClick::Fields() const {
    static const FieldTable table{
        Field::With<&WindowShowOnClick::windowId, ReadWindowId>("WindowId", FieldKind::Choice, WindowIdChoices())};
    return table;
}
