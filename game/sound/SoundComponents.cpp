/*
 * Binds the names by which templates refer to these components to their classes. Register has to
 * run before a template that uses one of the names is instantiated.
 */
#include "game/sound/SoundComponents.h"

#include "engine/core/Template.h"
#include "game/sound/ButtonSound.h"
#include "game/ui/pause/FocusPause.h"
#include "game/ui/pause/PauseWindow.h"
#include "game/ui/settings/Option.h"
#include "game/ui/settings/SettingsWindow.h"

void SoundComponents::Register() {
    ComponentRegistry::Register<ButtonSound>("ButtonSound");
    ComponentRegistry::Register<Option>("Option");
    ComponentRegistry::Register<SettingsWindow>("SettingsWindow");
    ComponentRegistry::Register<PauseWindow>("PauseWindow");
    ComponentRegistry::Register<FocusPause>("FocusPause");
}
