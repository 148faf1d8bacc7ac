#pragma once
// One run of the game: the engine with the game scene loaded, stepped by a window loop or by the
// headless console.

#include <chrono>
#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

class InputRecorder;
class InputReplay;

class GameSession {
public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();

    Engine& GetEngine() { return *_engine; }
    // Headless frames are all the same length, so that runs repeat exactly.
    float FrameTime() const { return _frameTime; }
    void StepFrames(int frames);
    // The recorded run given with --replay (nullptr without one).
    InputReplay* Replay() { return _replay.get(); }
    // Plays the whole recording headless, frame by frame; returns the frames played.
    int PlayReplay();
    void Shutdown();

private:
    // Before the engine: the replay gives the engine its seed.
    std::unique_ptr<InputReplay> _replay;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<InputRecorder> _recorder;
    float _frameTime;
    // Headless frames keep to the clock while the sound device plays, so the sound matches the game.
    bool _realTime = false;
    std::chrono::steady_clock::time_point _nextFrame{};
};
