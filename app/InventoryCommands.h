#pragma once
// Console commands of the inventory screens: drag (move an item between grid positions through
// the inventory window's slots, as the mouse does) and slot (a quick-bar number key).

class Console;

void RegisterInventoryCommands(Console& console);
