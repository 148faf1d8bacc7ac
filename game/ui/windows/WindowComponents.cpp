/*
 * Binds component classes to the names under which the template registry knows them. Register is
 * the one entry point; it keeps no state of its own and hands each pair straight to
 * ComponentRegistry.
 */
#include "game/ui/windows/WindowComponents.h"

#include "engine/core/Template.h"
#include "game/ui/dialogs/BuyDialogWindow.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/run/DeathWindow.h"
#include "game/ui/run/HomeButton.h"
#include "game/ui/windows/AllStatsUI.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/SceneContext.h"
#include "game/ui/windows/UIEventButton.h"
#include "game/ui/windows/WindowHideOnClick.h"
#include "game/ui/windows/WindowKeys.h"
#include "game/ui/windows/WindowShowOnClick.h"
#include "game/ui/windows/WindowShowOnStart.h"

// The names are plain strings, separate from the C++ identifiers: renaming a class leaves its key
// as it was, and changing a key cuts off the templates that still use the old one. A new component
// of this layer needs its include above and a line here. The base class Window has no entry in
// this list.
void WindowComponents::Register() {
    ComponentRegistry::Register<SceneContext>("SceneContext");
    ComponentRegistry::Register<BlackQuad>("BlackQuad");
    ComponentRegistry::Register<WindowKeys>("WindowKeys");
    ComponentRegistry::Register<WindowShowOnClick>("WindowShowOnClick");
    ComponentRegistry::Register<UIEventButton>("UIEventButton");
    ComponentRegistry::Register<WindowHideOnClick>("WindowHideOnClick");
    ComponentRegistry::Register<WindowShowOnStart>("WindowShowOnStart");
    ComponentRegistry::Register<AllStatsUI>("AllStatsUI");
    ComponentRegistry::Register<DialogWindow>("DialogWindow");
    ComponentRegistry::Register<BuyDialogWindow>("BuyDialogWindow");
    ComponentRegistry::Register<VideoDialogWindow>("VideoDialogWindow");
    ComponentRegistry::Register<DeathWindow>("DeathWindow");
    ComponentRegistry::Register<HomeButton>("HomeButton");
}
