#pragma once
// The frame driver. It owns the scene and the preferences store, seeds the random source, and
// runs one frame per Step in this order:
//   1. input (platform layers hooked on onInput)
//   2. fixed steps of 0.02 s of scaled time: FixedUpdate, then onFixedStep (physics and its
//      contact and trigger callbacks); none while the time scale is 0
//   3. Start of newly active components, then Update in creation order
//   4. waiting routines, then onAfterRoutines (tweens)
//   5. LateUpdate (camera follow)
//   6. onDraw
//   7. destroy requests that are due
// Headless runs call Step with a fixed frame time, so the same seed and input give the same game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"

struct EngineOptions {
    bool headless = true;
    // None picks a seed from the clock.
    std::optional<std::uint64_t> seed;
    // Empty means the default data folder.
    std::filesystem::path dataDir;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or nullptr.
    static Engine* Current() { return _current; }

    Scene& GetScene() { return *_scene; }
    PreferencesStore& Preferences() { return _preferences; }
    bool Headless() const { return _options.headless; }
    std::uint64_t Seed() const { return _seed; }
    const std::filesystem::path& DataPath() const;

    // Runs one frame that took `frameSeconds` of wall time.
    void Step(float frameSeconds);
    // Focus gained or lost (a lost focus also saves the preferences).
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    // Disables and destroys every object, then saves the preferences. Safe to call twice.
    void Shutdown();

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    CallbackList<> onInput;
    CallbackList<> onFixedStep;
    CallbackList<> onAfterRoutines;
    CallbackList<> onDraw;

private:
    void RunPhase(const CallbackList<>& phase, const char* name);
    void SavePreferences();

    EngineOptions _options;
    std::uint64_t _seed = 0;
    PreferencesStore _preferences;
    std::unique_ptr<Scene> _scene;
    double _fixedAccumulator = 0;
    bool _quitRequested = false;
    bool _shutDown = false;
    Engine* _previous = nullptr;
    static inline Engine* _current = nullptr;
};
