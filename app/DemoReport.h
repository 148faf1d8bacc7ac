#pragma once
// What the headless demo prints when it has run: how long it ran and what the game did.

class GameSession;

inline constexpr float DemoSeconds = 10.f;

void PrintDemoReport(GameSession& session, bool json);
