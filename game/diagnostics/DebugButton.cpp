#include "game/diagnostics/DebugButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/persistence/LoadSave.h"

void DebugButton::ResetHeroAction() {
    LoadSave::RemoveSaves();
    ClearSkins();
    Prefs::DeleteAll();
}

void DebugButton::ClearSkins() {
    // With the skin service, every skin of its data first gets count 1 and equipped when its name
    // is "Default", count 0 and not equipped otherwise.
    LoadSave::RemoveSaves(LoadSave::SkinsFileName);
}

void DebugButton::Start() { gameObject().SetActive(false); }
