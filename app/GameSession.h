#pragma once
// One run of the game: the engine with the game scene loaded, stepped by a window loop or by the
// headless console.

#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

class GameSession {
public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();

    Engine& GetEngine() { return *_engine; }
    // Headless frames are all the same length, so that runs repeat exactly.
    float FrameTime() const { return _frameTime; }
    void StepFrames(int frames);
    void Shutdown();

private:
    std::unique_ptr<Engine> _engine;
    float _frameTime;
};
