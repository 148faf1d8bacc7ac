#pragma once
// Sits on a button: a click opens the window of its id (UIEventListener::ShowWindow with no
// argument, hidden when another window is stacked on it). The listener is added when the
// component is created, so a button built in code sets the id before it is activated.
//
// A button for a window that this build does not register does nothing when clicked; screens
// that place such buttons ask UIEventListener::IsRegistered first and leave them out.

#include "engine/core/Component.h"
#include "game/ui/windows/WindowId.h"

class WindowShowOnClick : public Component {
public:
    WindowId windowId = WindowId::InventoryWindow;

    void Awake() override;
    // "WindowId": the window's name or number.
    const FieldTable& Fields() const override;
};
