#pragma once
// A marker that names a window; nothing reads it.

#include "engine/core/Component.h"
#include "game/ui/windows/WindowId.h"

class WindowShowOnStart final : public Component {
public:
    WindowId windowId = WindowId::InventoryWindow;

    // "WindowId": the window's name or number.
    const FieldTable& Fields() const override;
};
