#pragma once
// Console commands of the windows: windows (the queue and the registered windows), open, close.

class Console;

void RegisterWindowCommands(Console& console);
