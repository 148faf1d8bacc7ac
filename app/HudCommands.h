#pragma once
// The console command about the HUD: hud (the hero's health text, the gem count, the buttons
// that show, the carousel's slots and queue, and the health bars over actors).

#include <memory>

class ActorNumbers;
class Console;

void RegisterHudCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers);
