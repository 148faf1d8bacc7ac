#pragma once
// Console command of weapons: weapon [ACTOR] (the equipped weapon's kind and what it has done).

#include <memory>

class ActorNumbers;
class Console;

void RegisterWeaponCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers);
