#pragma once
// One run of the game: the engine with the game scene loaded, stepped by a window loop or by the
// headless console.

#include <functional>
#include <chrono>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

class InputRecorder;
class InputReplay;

class GameSession {
public:
    // Straight into the game (headless runs, recordings and replays, which must repeat frame
    // for frame), or through the start scene's load screen, as a player starts it.
    enum class Start { Directly, ThroughLoadScreen };

    explicit GameSession(const AppOptions& options, Start start = Start::Directly);
    ~GameSession();

    Engine& GetEngine() { return *_engine; }
    // Headless frames are all the same length, so that runs repeat exactly.
    float FrameTime() const { return _frameTime; }
    void StepFrames(int frames);
    // The game scene is in place (false while the load screen builds it).
    bool GameReady() const;
    bool StartedThroughLoadScreen() const { return _throughLoadScreen; }
    // Throws, keeping the player's stored files as they are, when the game scene failed to build.
    void ThrowIfTheGameCannotStart();
    // Steps frames (calling `eachFrame` before each) until the load screen has put the game scene
    // in place, at most `maxFrames`; returns the frames stepped. Throws like ThrowIfTheGameCannotStart.
    int StepUntilReady(int maxFrames, const std::function<void()>& eachFrame = {});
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
    std::shared_ptr<std::string> _sceneFailure;  // the game scene's build failure, empty while fine
    bool _throughLoadScreen = false;
    // Headless frames keep to the clock while the sound device plays, so the sound matches the game.
    bool _realTime = false;
    std::chrono::steady_clock::time_point _nextFrame{};
};
