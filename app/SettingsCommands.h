#pragma once
// Console commands of the settings, the sound and the pause menu: settings, volume, bind, pause,
// sound.

class Console;

void RegisterSettingsCommands(Console& console);
