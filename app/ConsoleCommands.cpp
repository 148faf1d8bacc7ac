#include "app/ConsoleCommands.h"

#include "app/ActorCommands.h"
#include "app/CoreCommands.h"
#include "app/SceneCommands.h"

void RegisterConsoleCommands(Console& console, GameSession& session) {
    RegisterCoreCommands(console, session);
    RegisterSceneCommands(console, session);
    RegisterActorCommands(console, session);
}
