#pragma once
// Console commands that try weapon kinds on any actor, for screenshots and scripts: arm ACTOR
// WEAPON BULLET (a weapon template in the actor's hand, firing bullets of a pooled template) and
// fire ACTOR (one use of that weapon now, at the actor's current targets).

#include <memory>

class ActorNumbers;
class Console;

void RegisterWeaponTrialCommands(Console& console, std::shared_ptr<ActorNumbers> numbers);
