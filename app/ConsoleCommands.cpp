/*
 * Fills a console with the game's commands by handing it to one registration function per subject.
 * Some groups also get the session, and those that work with actor numbers share a single object.
 */
#include "app/ConsoleCommands.h"

#include <memory>

#include "app/ActorCommands.h"
#include "app/ActorLookup.h"
#include "app/CoreCommands.h"
#include "app/CraftCommands.h"
#include "app/EffectCommands.h"
#include "app/HudCommands.h"
#include "app/InventoryCommands.h"
#include "app/NavigationCommands.h"
#include "app/PersistenceCommands.h"
#include "app/ProgressionCommands.h"
#include "app/RunCommands.h"
#include "app/SceneCommands.h"
#include "app/SettingsCommands.h"
#include "app/ShopCommands.h"
#include "app/VideoCommands.h"
#include "app/WeaponCommands.h"
#include "app/WeaponTrialCommands.h"
#include "app/WindowCommands.h"
#include "app/WorldCommands.h"

// Console::Register replaces a command of the same name, so if two groups ever used one name, the
// group called later would win.
void RegisterConsoleCommands(Console& console, GameSession& session) {
    RegisterCoreCommands(console, session);
    RegisterSceneCommands(console, session);
    // One shared ActorNumbers goes to every group below that takes it, so they all work on the
    // same numbering; an object per group would split it. Shared ownership lets handlers keep it
    // after this function returns.
    auto numbers = std::make_shared<ActorNumbers>();
    RegisterActorCommands(console, numbers);
    RegisterWorldCommands(console, session, numbers);
    RegisterPersistenceCommands(console);
    RegisterHudCommands(console, numbers);
    RegisterWindowCommands(console);
    RegisterInventoryCommands(console);
    RegisterRunCommands(console);
    RegisterVideoCommands(console);
    RegisterCraftCommands(console, numbers);
    RegisterProgressionCommands(console);
    RegisterEffectCommands(console, numbers);
    RegisterWeaponCommands(console, numbers);
    RegisterWeaponTrialCommands(console, numbers);
    RegisterNavigationCommands(console);
    RegisterShopCommands(console);
    RegisterSettingsCommands(console);
}
