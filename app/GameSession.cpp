#include "app/GameSession.h"

#include "app/InputRecording.h"
#include "app/showcase/ShowcaseScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/frame/ToolsResolver.h"
#include "game/items/Database.h"

namespace {
std::unique_ptr<InputReplay> LoadReplay(const AppOptions& options) {
    if (options.replayFile.empty()) return nullptr;
    return std::make_unique<InputReplay>(InputReplay::Load(options.replayFile));
}

// A replay brings its own seed and scene: the run it plays back had them.
EngineOptions ToEngineOptions(const AppOptions& options, const InputReplay* replay) {
    EngineOptions e;
    e.headless = options.headless;
    if (replay) e.seed = replay->Seed();
    else if (options.seedGiven) e.seed = options.seed;
    else if (options.headless) e.seed = 1;
    e.dataDir = options.dataDir;
    return e;
}
}  // namespace

GameSession::GameSession(const AppOptions& options)
    : _replay(LoadReplay(options)),
      _engine(std::make_unique<Engine>(ToEngineOptions(options, _replay.get()))),
      _frameTime(options.frameTime) {
    const std::string scene = _replay ? _replay->Scene() : options.scene;
    if (scene != "game" && scene != "showcase") throw std::runtime_error("the recording names an unknown scene \"" + scene + "\"");
    SceneManager& scenes = _engine->Scenes();
    RegisterGameComponents();
    // The game scene: the camera and the database the services look for, then the resolver, which
    // builds and wires every service of the game.
    scenes.Register("Game", [](SceneBuilder& builder) {
        builder.AddStep([](Transform* root) {
            GameObject* camera = GameObject::Create("Main Camera", root);
            camera->SetTag("MainCamera");
            camera->AddComponent<Camera>()->SetOrthographicSize(7);
            GameObject::Create("Database", root)->AddComponent<Database>();
            GameObject::Create("ToolsResolver", root)->AddComponent<ToolsResolver>();
        });
    });
    RegisterShowcaseScene(scenes);
    scenes.LoadSceneNow(scenes.IndexOf(scene == "showcase" ? "Showcase" : "Game"));
    // Without its services (content that does not load, ...) the game cannot go on, and what the
    // player has stored stays as it was.
    if (const ToolsResolver* resolver = Scene::Active().FindObjectOfType<ToolsResolver>();
        resolver && !resolver->StartupFailure().empty()) {
        _engine->KeepStoredFiles();
        throw std::runtime_error("the game could not start: " + resolver->StartupFailure());
    }
    if (!options.recordFile.empty()) _recorder = std::make_unique<InputRecorder>(*_engine, options.recordFile, scene);
}

GameSession::~GameSession() { Shutdown(); }

int GameSession::PlayReplay() {
    if (!_replay) return 0;
    int frames = 0;
    while (!_engine->QuitRequested()) {
        const std::optional<float> dt = _replay->Next(*_engine);
        if (!dt) break;
        _engine->Step(*dt);
        ++frames;
    }
    return frames;
}

void GameSession::StepFrames(int frames) {
    for (int i = 0; i < frames && !_engine->QuitRequested(); ++i) _engine->Step(_frameTime);
}

void GameSession::Shutdown() {
    _recorder.reset();
    _engine->Shutdown();
}
