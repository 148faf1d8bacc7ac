#pragma once
// Keeping a run's input so that it can be played again, in a window or headless: what a player
// reports becomes a scenario. A recording is a text file of JSON lines: first a header with the
// seed and the scene, then one line per frame with the frame's length, the input fed before it
// and the screen size when it changed:
//   {"recording":"herobase","version":1,"seed":7,"scene":"showcase"}
//   {"dt":0.016667,"screen":[1280,720]}
//   {"dt":0.016667,"e":[[1,0,true,993,478]]}          (kind, code, down, x, y)
// Console commands that act directly (click, step) are not input; keys, the mouse, touches and
// the pad are.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

class Engine;

class InputRecorder {
public:
    // Starts writing at once; throws std::runtime_error when the file cannot be written.
    InputRecorder(Engine& engine, const std::filesystem::path& file, const std::string& scene);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    int Frames() const { return _frames; }

private:
    void OnFed(const InputEvent& event);
    void OnBeginStep(float frameSeconds);

    Engine& _engine;
    std::ofstream _out;
    std::filesystem::path _file;
    std::vector<InputEvent> _pending;
    std::optional<Vector2Int> _screen;
    int _frames = 0;
    std::array<Connection, 2> _connections;  // to the fed input and the frame steps
};

class InputReplay {
public:
    struct Frame {
        float dt = 0;
        std::vector<InputEvent> events;
        std::optional<Vector2Int> screen;
    };

    // Throws std::runtime_error naming the file and line for anything that is not a recording.
    static InputReplay Load(const std::filesystem::path& file);

    std::uint64_t Seed() const { return _seed; }
    const std::string& Scene() const { return _scene; }
    const std::vector<Frame>& Frames() const { return _frames; }
    bool Done() const { return _next >= _frames.size(); }
    // Feeds the next frame's input into the engine (and its screen size) and returns the frame's
    // length for Step; nothing when the recording is over.
    std::optional<float> Next(Engine& engine);

private:
    std::uint64_t _seed = 0;
    std::string _scene;
    std::vector<Frame> _frames;
    std::size_t _next = 0;
};
