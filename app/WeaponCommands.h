#pragma once
// Console command of weapons: weapon [ACTOR [ITEM]] (the equipped weapon's kind and what it has
// done; with ITEM the actor first equips a new piece of that weapon).

#include <memory>

class ActorNumbers;
class Console;

void RegisterWeaponCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers);
