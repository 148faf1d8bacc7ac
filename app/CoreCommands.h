#pragma once
// The console commands of the game frame: help, step, time, timescale, prefs, log, quit.

class Console;
class GameSession;

void RegisterCoreCommands(Console& console, GameSession& session);
