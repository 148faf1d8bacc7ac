/*
 * Wipes the stored progress one file after another and collects an outcome for each, so that the
 * caller can report them all.
 */
#include "game/diagnostics/DebugButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/persistence/LoadSave.h"
#include "game/skins/SkinController.h"

std::vector<DebugButton::ResetStep> DebugButton::ResetHeroAction() {
    std::vector<ResetStep> steps;
    steps.push_back({LoadSave::FILE_NAME, "deleted", LoadSave::RemoveSaves()});
    steps.push_back({LoadSave::SkinsFileName, "deleted", ClearSkins()});
    PreferencesStore& store = Prefs::Store();
    // This reference into the vector holds only while nothing more is appended: another push could
    // reallocate the steps and leave it dangling.
    ResetStep& preferences =
        steps.emplace_back(ResetStep{store.File().empty() ? "preferences" : store.File().filename().string(), "emptied", {}});
    store.DeleteAll();
    try {
        // A store kept in memory only has no file to empty.
        store.Save();
        preferences.outcome = store.File().empty() ? SaveOutcome::Missing() : SaveOutcome::Done();
    } catch (const std::exception& e) {
        // The exception ends here and becomes this step's outcome, so the two earlier results are
        // still returned.
        Log::Error(std::string("cannot write the emptied preferences: ") + e.what());
        preferences.outcome = SaveOutcome::Failed(e.what());
    }
    return steps;
}

SaveOutcome DebugButton::ClearSkins() {
    // The running controller is reset before the file is removed, so a file written during that
    // reset would go too.
    if (SkinController* skins = SkinController::TryInstance()) skins->ResetToStart();
    return LoadSave::RemoveSaves(LoadSave::SkinsFileName);
}

void DebugButton::Start() { gameObject().SetActive(false); }
