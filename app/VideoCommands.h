#pragma once
// Console commands of the rewarded video and the boosts: video (the video service, answering the
// clip that shows, how loads behave) and boosts (the heal and speed boosts' state).

class Console;

void RegisterVideoCommands(Console& console);
