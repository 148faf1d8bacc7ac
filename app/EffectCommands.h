#pragma once
// Console command of timed effects: effects ACTOR (an actor's timed modifiers, the time each has
// left and whether its icon shows over the actor).

#include <memory>

class ActorNumbers;
class Console;

void RegisterEffectCommands(Console& console, std::shared_ptr<ActorNumbers> numbers);
