#pragma once
// What the headless demo prints when it has run: how long it ran and what the game did.

class GameSession;

inline constexpr float DemoSeconds = 10.f;

// `temporaryDataFolder`: the run kept its files in a temporary folder (a field of the JSON report).
void PrintDemoReport(GameSession& session, bool json, bool temporaryDataFolder);
