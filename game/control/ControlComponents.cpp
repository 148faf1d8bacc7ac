/*
 * Binds each control component class to the name templates use for it. Register has to run before
 * a template naming one of them is built, and renaming a string here cuts off the templates that
 * still use the old name.
 */
#include "game/control/ControlComponents.h"

#include "engine/core/Template.h"
#include "game/control/CameraZoom.h"
#include "game/control/FollowObject.h"
#include "game/control/HandHandler.h"
#include "game/control/Joystic.h"
#include "game/control/MainCamera.h"
#include "game/control/PlayerController.h"
#include "game/control/StretchX.h"

void ControlComponents::Register() {
    ComponentRegistry::Register<PlayerController>("PlayerController");
    ComponentRegistry::Register<Joystic>("Joystic");
    ComponentRegistry::Register<MainCamera>("MainCamera");
    ComponentRegistry::Register<CameraZoom>("CameraZoom");
    ComponentRegistry::Register<FollowObject>("FollowObject");
    ComponentRegistry::Register<HandHandler>("HandHandler");
    ComponentRegistry::Register<StretchX>("StretchX");
}
