#pragma once
// Console commands of crafting and the recipe guide: craft, recipe, attach, detach, guide, cheat.

#include <memory>

class ActorNumbers;
class Console;

void RegisterCraftCommands(Console& console, std::shared_ptr<ActorNumbers> numbers);
