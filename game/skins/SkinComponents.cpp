#include "game/skins/SkinComponents.h"

#include "engine/core/Template.h"
#include "game/skins/SkinWindow.h"

void SkinComponents::Register() { ComponentRegistry::Register<SkinWindow>("SkinWindow"); }
