/*
 * Ties each component type to the name templates use for it, so it has to run before such a
 * template is built.
 */
#include "game/ui/loading/LoadingComponents.h"

#include "engine/core/Template.h"
#include "game/ui/loading/LoadScreen.h"
#include "game/ui/loading/ReloadScene.h"

void LoadingComponents::Register() {
    ComponentRegistry::Register<LoadScreen>("LoadScreen");
    ComponentRegistry::Register<ReloadScene>("ReloadScene");
}
