#pragma once
// Console commands that look at and drive the scene as a player would: tree, screenshot, key,
// touch, click, scene.

class Console;
class GameSession;

void RegisterSceneCommands(Console& console, GameSession& session);
