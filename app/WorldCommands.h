#pragma once
// Console commands about the living world: move (the joystick), path (a spawn area's path
// search), targets and state (what an actor sees and does).

#include <memory>

class ActorNumbers;
class Console;
class GameSession;

void RegisterWorldCommands(Console& console, GameSession& session, const std::shared_ptr<ActorNumbers>& numbers);
