#include "app/GameSession.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/InputRecording.h"
#include "app/showcase/ShowcaseScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/diagnostics/ActiveSceneObjects.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "game/diagnostics/DebugView.h"
#include "game/diagnostics/ErrorWriter.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/frame/Singleton.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/items/Database.h"
#include "game/levels/LevelHolder.h"
#include "game/levels/LevelTool.h"
#include "game/world/GoFabric.h"
#include "game/world/HeroSpawner.h"
#include "game/world/LevelMap.h"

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
    e.soundDevice = options.soundDevice;
    return e;
}
}  // namespace

GameSession::GameSession(const AppOptions& options, Start start)
    : _replay(LoadReplay(options)),
      _engine(std::make_unique<Engine>(ToEngineOptions(options, _replay.get()))),
      _frameTime(static_cast<float>(options.frameTime)),
      _realTime(options.headless && options.soundDevice) {
    const std::string scene = _replay ? _replay->Scene() : options.scene;
    if (scene != "game" && scene != "showcase") throw std::runtime_error("the recording names an unknown scene \"" + scene + "\"");
    SceneManager& scenes = _engine->Scenes();
    RegisterGameComponents();
    // The start scene: the load screen, which builds the game scene in the background.
    scenes.Register("Start", [](SceneBuilder& builder) {
        builder.AddStep([](Transform* root) { TemplateLibrary::Default().Instantiate("scene/LoadScreen", root); });
    });
    // The game scene, in the steps the load screen's bar follows: the database the services read,
    // then the resolver, which builds and wires every service of the game (the catalogue, the
    // save, the pools); once they run, the camera and the HUD, the windows, and the level. A step
    // after a failed one does nothing.
    const std::string level = options.level;
    _sceneFailure = std::make_shared<std::string>();
    auto sceneFailure = _sceneFailure;
    // Runs one step, keeping the first failure.
    auto guarded = [sceneFailure](std::function<void()> work) {
        if (!sceneFailure->empty()) return;
        try {
            work();
        } catch (const std::exception& e) {
            *sceneFailure = e.what();
        }
    };
    scenes.Register("Game", [level, sceneFailure, guarded](SceneBuilder& builder) {
        // The object of the error log, which the second step gives the development view.
        auto diagnostics = std::make_shared<Ref<GameObject>>();
        builder.AddStep([guarded, sceneFailure, diagnostics](Transform* root) {
            // A game scene loaded again (a restart) starts with services of its own: those of the
            // scene before it went with that scene.
            if (ToolBox::Count() > 0) {
                ToolBox::Clear();
                SingletonRegistry::ForgetDestroyed();
            }
            sceneFailure->clear();
            guarded([root, diagnostics] {
                // The error log before anything that can fail: the definitions, the save the model
                // service reads when it wakes.
                GameObject* log = GameObject::Create("Diagnostics", root);
                log->AddComponent<ErrorWriter>();
                *diagnostics = Ref<GameObject>(log);
                GameObject::Create("Database", root)->AddComponent<Database>();
            });
        });
        builder.AddStep([guarded, sceneFailure, diagnostics](Transform* root) {
            guarded([root, sceneFailure, diagnostics] {
                auto* resolver = GameObject::Create("ToolsResolver", root)->AddComponent<ToolsResolver>();
                if (!resolver->StartupFailure().empty()) {
                    *sceneFailure = resolver->StartupFailure();
                    return;
                }
                // The development view (F3) with its rows and frame rate.
                GameObject* view = diagnostics->Get();
                if (!view) throw std::runtime_error("the diagnostics object is missing");
                view->AddComponent<FPSDisplay>();
                view->AddComponent<DebugInfoLabel>();
                view->AddComponent<ActiveSceneObjects>();
                view->AddComponent<DebugView>();
            });
        });
        builder.AddStep([guarded](Transform* root) {
            guarded([root] {
                // The camera with its follow rig: the player's view, pointed at each hero as it is born.
                TemplateLibrary::Default().Instantiate("scene/MainCamera", root);
                TemplateLibrary::Default().Instantiate("scene/Hud", root);
                // The recipe guide's arrow around the hero.
                TemplateLibrary::Default().Instantiate("scene/PinArrow", root);
            });
        });
        builder.AddStep([guarded](Transform* root) {
            guarded([root] {
                // The window layer above the HUD: the dimmer, the dialogs and the screens, which
                // its scene context hands to the window manager.
                TemplateLibrary::Default().Instantiate("scene/Windows", root);
            });
        });
        builder.AddStep([guarded, level](Transform* root) {
            guarded([root, level] {
                // The world the services populate: the level, under the holder that bullets, loot
                // and markers are put under too.
                GameObject::Create("LevelHolder", root)->AddComponent<LevelHolder>();
                // The level service builds the hero base, or the map given in its place.
                LevelTool* levels = LevelTool::Instance();
                const std::filesystem::path file = level.empty() ? LevelMap::HeroBaseFile() : std::filesystem::path(level);
                if (!level.empty() && level != "none") levels->SetHeroBaseMap(file);
                if (level != "none") {
                    levels->LoadStartLocation();
                    GameObject* built = levels->CurrentLevelObject();
                    // A map drawn for another game has no hero spawner: the view starts on its middle.
                    Camera* camera = Camera::Main();
                    if (!built->GetComponentInChildren<HeroSpawner>(true) && camera) {
                        const Vector2 centre = LevelMap::Centre(*built);
                        camera->transform().SetPosition({centre.x, centre.y, camera->transform().Position().z});
                        Log::Info(file.filename().string() + ": the map has no hero spawner; the camera looks at the middle of the map");
                    }
                }
            });
        });
    });
    RegisterShowcaseScene(scenes);
    _throughLoadScreen = start == Start::ThroughLoadScreen && scene == "game";
    scenes.LoadSceneNow(scenes.IndexOf(scene == "showcase" ? "Showcase" : _throughLoadScreen ? "Start" : "Game"));
    ThrowIfTheGameCannotStart();
    if (!options.recordFile.empty()) _recorder = std::make_unique<InputRecorder>(*_engine, options.recordFile, scene);
}

GameSession::~GameSession() { Shutdown(); }

bool GameSession::GameReady() const {
    const SceneManager& scenes = _engine->Scenes();
    return scenes.ActiveSceneIndex() != scenes.IndexOf("Start");
}

void GameSession::ThrowIfTheGameCannotStart() {
    // Without its services, its camera or its level the game cannot go on, and what the player
    // has stored stays as it was.
    if (_sceneFailure->empty()) return;
    _engine->KeepStoredFiles();
    throw std::runtime_error("the game could not start: " + *_sceneFailure);
}

int GameSession::StepUntilReady(int maxFrames, const std::function<void()>& eachFrame) {
    int frames = 0;
    while (!GameReady() && frames < maxFrames && !_engine->QuitRequested()) {
        if (eachFrame) eachFrame();
        _engine->Step(_frameTime);
        ++frames;
        ThrowIfTheGameCannotStart();
    }
    return frames;
}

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
    for (int i = 0; i < frames && !_engine->QuitRequested(); ++i) {
        if (_realTime) {
            const auto now = std::chrono::steady_clock::now();
            if (_nextFrame < now) _nextFrame = now;
            std::this_thread::sleep_until(_nextFrame);
            _nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_frameTime));
        }
        _engine->Step(_frameTime);
    }
}

void GameSession::Shutdown() {
    _recorder.reset();
    _engine->Shutdown();
    // The services and the one-of-a-kind components belonged to this session and its scene, which
    // is gone now: the next session of the process (a benchmark, a test) starts as a fresh one.
    ToolBox::Clear();
    SingletonRegistry::ForgetDestroyed();
}
