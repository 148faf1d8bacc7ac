#pragma once
// Console commands of finding the way: minimap (the overview switch), focus (the keyboard focus of
// the top window, and a step of it), reload (the restart through the load screen).

class Console;

void RegisterNavigationCommands(Console& console);
