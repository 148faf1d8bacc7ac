#pragma once
// Restarts the game: loads the start scene, whose load screen builds the game scene again. A
// button on the same object calls Reload when clicked.

#include "engine/core/Component.h"

class ReloadScene final : public Component {
public:
    static constexpr int StartScene = 0;

    void Awake() override;
    void Reload();
    static void StaticReload();
};
