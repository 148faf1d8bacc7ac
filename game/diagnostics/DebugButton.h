#pragma once
// The debug panel's actions. The panel hides itself at its first frame, so the shipped game never
// shows it; its buttons (and the console) run the actions.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/persistence/SaveOutcome.h"

class DebugButton final : public Component {
public:
    // What a reset did to one stored file.
    struct ResetStep {
        std::string file;
        const char* doneText;  // what Done means for it: "deleted", "emptied"
        SaveOutcome outcome;
    };

    // Starts the hero over: deletes "inventory.dat", clears the skins and deletes every
    // preferences key, writing the emptied store at once. Returns what happened to each of the
    // three files, in that order; a step that fails does not stop the others.
    static std::vector<ResetStep> ResetHeroAction();
    // Every skin back to none but the default one, which is owned and equipped; deletes "Skins.dat".
    static SaveOutcome ClearSkins();

    void Start() override;
};
