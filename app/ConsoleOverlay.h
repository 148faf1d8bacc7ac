#pragma once
// The console inside the window: the ` key opens and closes it. While it is open it takes the
// keyboard (typed text, Enter runs the line, Backspace, Up and Down walk the history, Escape
// closes it and drops the half-typed line; the ` key closes it and keeps the line), shows the last results over the game, and the game hears no keys. It lives through
// scene loads.

#include <SDL.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Console;
class GameObject;
class Text;

class ConsoleOverlay {
public:
    explicit ConsoleOverlay(Console& console);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);

    // Returns whether the overlay took the event (the game must not see it then).
    bool Handle(const SDL_Event& event);

    // What the overlay shows: the results, oldest first, and the line being typed.
    const std::deque<std::string>& Lines() const { return _lines; }
    const std::string& Input() const { return _input; }
    // Runs a line as if typed and entered.
    void Submit(const std::string& line);
    // Shows a line of the game's own among the results (what a window key did, say).
    void Note(const std::string& line);

private:
    void Build();
    void Refresh();
    void AddLines(const std::string& text);

    Console& _console;
    bool _open = false;
    std::string _input;
    std::deque<std::string> _lines;
    std::vector<std::string> _history;
    std::size_t _historyAt = 0;
    Ref<GameObject> _root;
    Ref<Text> _output;
    Ref<Text> _prompt;
};
