#include "app/GameSession.h"

#include "app/showcase/ShowcaseScene.h"
#include "engine/core/GameObject.h"
#include "game/frame/ToolsResolver.h"

namespace {
EngineOptions ToEngineOptions(const AppOptions& options) {
    EngineOptions e;
    e.headless = options.headless;
    if (options.seedGiven) e.seed = options.seed;
    else if (options.headless) e.seed = 1;
    e.dataDir = options.dataDir;
    return e;
}
}  // namespace

GameSession::GameSession(const AppOptions& options)
    : _engine(std::make_unique<Engine>(ToEngineOptions(options))), _frameTime(options.frameTime) {
    SceneManager& scenes = _engine->Scenes();
    // The game scene: the resolver builds and wires every service of the game.
    scenes.Register("Game", [](SceneBuilder& builder) {
        builder.AddStep([](Transform* root) { GameObject::Create("ToolsResolver", root)->AddComponent<ToolsResolver>(); });
    });
    RegisterShowcaseScene(scenes);
    scenes.LoadSceneNow(scenes.IndexOf(options.scene == "showcase" ? "Showcase" : "Game"));
}

GameSession::~GameSession() { Shutdown(); }

void GameSession::StepFrames(int frames) {
    for (int i = 0; i < frames && !_engine->QuitRequested(); ++i) _engine->Step(_frameTime);
}

void GameSession::Shutdown() { _engine->Shutdown(); }
