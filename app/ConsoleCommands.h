#pragma once
// Every console command of the game, for the headless console and the window's console alike.

class Console;
class GameSession;

void RegisterConsoleCommands(Console& console, GameSession& session);
