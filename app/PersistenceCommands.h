#pragma once
// Console commands about what the game keeps on disk: save, load, saves, errors, reset.

class Console;

void RegisterPersistenceCommands(Console& console);
