#pragma once
// The debug panel's actions. The panel hides itself at its first frame, so the shipped game never
// shows it; its buttons (and the console) run the actions.

#include "engine/core/Component.h"

class DebugButton final : public Component {
public:
    // Starts the hero over: deletes "inventory.dat", clears the skins and deletes every
    // preferences key.
    static void ResetHeroAction();
    // Every skin back to none but the default one, which is owned and equipped; deletes "Skins.dat".
    static void ClearSkins();

    void Start() override;
};
