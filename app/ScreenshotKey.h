#pragma once
// F12 in a window: a screenshot of the next frame into screenshots/ of the data folder, named
// after the time and the frame. The drawing logs the file once it is written; an open console
// shows its name too, so the key answers while the console has the keyboard.

#include <filesystem>

class ConsoleOverlay;
class Engine;

// Returns the file the next frame goes to.
std::filesystem::path TakeKeyScreenshot(Engine& engine, ConsoleOverlay& overlay);
