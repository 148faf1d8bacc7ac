#pragma once
// Console commands about actors and items: spawn, give, inventory, equip, unequip, stats, actors.

#include <memory>

class ActorNumbers;
class Console;

void RegisterActorCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers);
