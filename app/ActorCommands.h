#pragma once
// Console commands about actors and items: spawn, give, inventory, equip, unequip, stats, actors.

class Console;
class GameSession;

void RegisterActorCommands(Console& console, GameSession& session);
