#include "engine/core/Engine.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"

Engine::Engine(const EngineOptions& options) : _options(options) {
    _previous = _current;
    _current = this;
    Time::Reset();
    _seed = options.seed ? *options.seed
                         : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(_seed);
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    _preferences = PreferencesStore(DataFolder::Path() / "preferences.json");
    _preferences.Load();
    Prefs::Use(&_preferences);
    _scene = std::make_unique<Scene>();
    _scene->MakeActive();
}

Engine::~Engine() {
    Shutdown();
    _scene.reset();
    Prefs::Use(_previous ? &_previous->_preferences : nullptr);
    if (_previous && _previous->_scene) _previous->_scene->MakeActive();
    _current = _previous;
}

const std::filesystem::path& Engine::DataPath() const { return DataFolder::Path(); }

void Engine::RunPhase(const CallbackList<>& phase, const char* name) {
    phase.InvokeEach([name](const std::exception& e) { Log::Exception(e, std::string("engine phase ") + name); });
}

void Engine::Step(float frameSeconds) {
    if (_shutDown) return;
    Scene& scene = *_scene;
    Time::BeginFrame(frameSeconds);
    RunPhase(onInput, "input");

    const double fixed = Time::FixedDeltaTime();
    _fixedAccumulator += Time::DeltaTime();
    // A small tolerance keeps float frame times from dropping a step now and then.
    while (_fixedAccumulator + 1e-7 >= fixed) {
        _fixedAccumulator -= fixed;
        Time::BeginFixedStep();
        scene.RunFixedUpdate();
        RunPhase(onFixedStep, "fixed step");
        Time::EndFixedStep();
    }

    scene.RunUpdate();
    scene.RunRoutines();
    RunPhase(onAfterRoutines, "tweens");
    scene.RunLateUpdate();
    RunPhase(onDraw, "draw");
    scene.FlushDestroyed();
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
    try {
        _preferences.Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("could not save the preferences: ") + e.what());
    }
}

void Engine::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    _scene->Clear();
    SavePreferences();
}
