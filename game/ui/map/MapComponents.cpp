/*
 * Registers the panel's component types under their template names; MapUI::BuildRows relies on
 * finding a MapButtonPanel on each row it instantiates.
 */
#include "game/ui/map/MapComponents.h"

#include "engine/core/Template.h"
#include "game/ui/map/MapButtonPanel.h"
#include "game/ui/map/MapUI.h"
#include "game/ui/map/PlayButton.h"

void MapComponents::Register() {
    ComponentRegistry::Register<MapUI>("MapUI");
    ComponentRegistry::Register<MapButtonPanel>("MapButtonPanel");
    ComponentRegistry::Register<PlayButton>("PlayButton");
}
