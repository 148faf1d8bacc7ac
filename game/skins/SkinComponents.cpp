/*
 * Ties three component types to their template names, so it must run before a template using them
 * is instantiated.
 */
#include "game/skins/SkinComponents.h"

#include "engine/core/Template.h"
#include "game/skins/PersonPartsAndSkin.h"
#include "game/skins/Skin.h"
#include "game/skins/SkinWindow.h"

void SkinComponents::Register() {
    ComponentRegistry::Register<SkinWindow>("SkinWindow");
    ComponentRegistry::Register<Skin>("Skin");
    ComponentRegistry::Register<PersonPartsAndSkin>("PersonPartsAndSkin");
}
