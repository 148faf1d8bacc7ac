#pragma once
// Console commands of the run: run (time, kills, revives left, stage), die (the hero killed
// through its health, as a monster would), level (which level is built).

class Console;

void RegisterRunCommands(Console& console);
