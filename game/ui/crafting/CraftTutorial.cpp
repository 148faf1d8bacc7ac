/*
 * Ties the hint object to the can-craft signal and writes the passed mark on a craft. Both
 * reactions work only between OnEnable and OnDisable, while the two event connections are held.
 */
#include "game/ui/crafting/CraftTutorial.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/frame/EventManager.h"

void CraftTutorial::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::Craft>(this), EventManager::Connect<Events::CanCraft>(this)};
}

// Empty connections replace the live ones, which ends both subscriptions.
void CraftTutorial::OnDisable() { _eventConnections = {}; }

void CraftTutorial::OnEvent(Events::Craft) { Passed(); }

void CraftTutorial::OnEvent(Events::CanCraft e) {
    if (GameObject* message = craftMessage.Get()) message->SetActive(e.Value);
}

void CraftTutorial::Passed() { Prefs::SetInt(SavedKey, 1); }

const FieldTable& CraftTutorial::Fields() const {
    static const FieldTable table{Field::Of<&CraftTutorial::craftMessage>("craftMessage")};
    return table;
}
