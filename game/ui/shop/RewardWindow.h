#pragma once
// A window with a content node and no behaviour of its own (WindowId::RewardWindow); the game
// registers it but opens it nowhere.

#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class Transform;

class RewardWindow final : public Window {
public:
    // Window's fields and "content" (a path below the window).
    const FieldTable& Fields() const override;

    Ref<Transform> content;
};
