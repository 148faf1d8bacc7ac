#include "engine/core/Engine.h"

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/services/ServiceComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"

namespace {
// A scene holds tens of thousands of small blocks. With the allocator's fast bins on, freeing a
// crowd at scene close keeps merging those bins back into the free lists block run by block run;
// without them each block is merged once as it is freed, and closing a scene of 5,000 monsters
// costs a sixth less, with frames no slower.
void TuneAllocator() {
#ifdef __GLIBC__
    static const bool tuned = mallopt(M_MXFAST, 0) != 0;
    (void)tuned;
#endif
}
}  // namespace

Engine::Engine(const EngineOptions& options) : _options(options) {
    TuneAllocator();
    _previous = _current;
    _current = this;
    Time::Reset();
    _seed = options.seed ? *options.seed
                         : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(_seed);
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    _preferences = PreferencesStore(DataFolder::Path() / PreferencesFileName);
    _preferences.Load();
    Prefs::Use(&_preferences);
    RenderComponents::Register();
    PhysicsWorld::RegisterComponents();
    AnimationSystem::RegisterComponents();
    UiComponents::Register();
    ServiceComponents::Register();
    _input = std::make_unique<InputState>();
    // Headless runs draw nothing; the window run gives Graphics its SDL back end.
    _graphics = std::make_unique<Graphics>(std::make_unique<NullBackend>());
    _physics = std::make_unique<PhysicsWorld>();
    _animation = std::make_unique<AnimationSystem>();
    _tweens = std::make_unique<TweenManager>();
    _audio = Audio::ForPlatform(options.headless, options.soundDevice);
    _uiEvents = std::make_unique<EventSystem>();
    // The user interface is drawn over the world, in screen space.
    Canvas::AttachTo(*_graphics);
    _scene = std::make_unique<Scene>();
    MakeSystemsCurrent();
}

void Engine::MakeSystemsCurrent() {
    _input->MakeCurrent();
    _graphics->MakeCurrent();
    _physics->MakeCurrent();
    _animation->MakeCurrent();
    _tweens->MakeCurrent();
    _audio->MakeCurrent();
    _uiEvents->MakeCurrent();
    _uiEvents->InstallPointerQuery();
    _scene->MakeActive();
    _sceneManager.MakeCurrent();
    _dispatcher.MakeCurrent();
}

Engine::~Engine() {
    Shutdown();
    // Components leave their systems while the scene goes, so the scene goes first.
    _scene.reset();
    _uiEvents.reset();
    _audio.reset();
    _tweens.reset();
    _animation.reset();
    _physics.reset();
    _graphics.reset();
    _input.reset();
    _dispatcher.ReleaseCurrent();
    Prefs::Use(_previous ? &_previous->_preferences : nullptr);
    if (_previous && _previous->_scene) _previous->MakeSystemsCurrent();
    _current = _previous;
}

const std::filesystem::path& Engine::DataPath() const { return DataFolder::Path(); }

void Engine::RunPhase(const CallbackList<>& phase, const char* name) {
    phase.InvokeEach([name](const std::exception& e) { Log::Exception(e, std::string("engine phase ") + name); });
}

// A failing system is logged and the frame goes on, as with a failing component.
template <class F>
void Engine::Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string("engine ") + what);
    }
}

void Engine::Step(float frameSeconds) {
    if (_shutDown) return;
    Scene& scene = *_scene;
    onBeginStep.InvokeEach([](const std::exception& e) { Log::Exception(e, "engine begin step"); }, frameSeconds);
    Time::BeginFrame(frameSeconds);
    Guarded("user interface input", [&] { _uiEvents->Step(); });
    RunPhase(onInput, "input");
    _dispatcher.RunPending();

    const double fixed = Time::FixedDeltaTime();
    _fixedAccumulator += Time::DeltaTime();
    // A small tolerance keeps float frame times from dropping a step now and then.
    while (_fixedAccumulator + 1e-7 >= fixed) {
        _fixedAccumulator -= fixed;
        Time::BeginFixedStep();
        scene.RunFixedUpdate();
        Guarded("physics", [&] { _physics->Step(static_cast<float>(fixed)); });
        RunPhase(onFixedStep, "fixed step");
        Time::EndFixedStep();
    }

    scene.RunUpdate();
    scene.RunRoutines();
    Guarded("animation", [&] { _animation->Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    Guarded("tweens", [&] { _tweens->Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    RunPhase(onAfterRoutines, "after routines");
    scene.RunLateUpdate();
    Guarded("drawing", [&] { _graphics->DrawFrame(); });
    Guarded("audio", [&] { _audio->Step(Time::UnscaledDeltaTime()); });
    RunPhase(onDraw, "draw");
    scene.FlushDestroyed();
    Guarded("scene load", [&] { _sceneManager.EndOfFrame(); });
    _input->BeginFrame();
}

void Engine::SetFocus(bool hasFocus) {
    _scene->BroadcastFocus(hasFocus);
    if (!hasFocus) SavePreferences();
}

void Engine::SetPaused(bool paused) {
    _scene->BroadcastPause(paused);
    if (paused) SavePreferences();
}

void Engine::SavePreferences() {
    if (_keepStoredFiles) return;
    try {
        _preferences.Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("could not save the preferences: ") + e.what());
    }
}

void Engine::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    // Leaving the game is the last loss of focus: what the game keeps then is kept on quit too.
    if (!_keepStoredFiles) Guarded("quit", [&] { _scene->BroadcastFocus(false); });
    _scene->Clear();
    SavePreferences();
}
