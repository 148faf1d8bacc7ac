#pragma once
// The frame driver. It owns the scene and the preferences store, seeds the random source, and
// runs one frame per Step in this order:
//   1. input: the events fed since the last frame are visible; the user interface's pointer
//      events; onInput; then the actions posted to the main-thread dispatcher
//   2. fixed steps of 0.02 s of scaled time: FixedUpdate, the physics step with its contact and
//      trigger callbacks, onFixedStep; none while the time scale is 0
//   3. Start of newly active components, then Update in creation order
//   4. waiting routines, animators, tweens, then onAfterRoutines
//   5. LateUpdate (camera follow)
//   6. drawing (world, then the user interface), audio, onDraw
//   7. destroy requests that are due
//   8. a scene load that was asked for (or one step of an asynchronous one)
//   9. the input's this-frame flags end
// The engine owns one of each platform system and makes it current while it lives.
// Headless runs call Step with a fixed frame time, so the same seed and input give the same game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Preferences.h"

// The preferences file's name in the data folder.
inline constexpr const char* PreferencesFileName = "preferences.json";

struct EngineOptions {
    bool headless = true;
    // None picks a seed from the clock.
    std::optional<std::uint64_t> seed;
    // Empty means the default data folder.
    std::filesystem::path dataDir;
    // Headless runs play through the sound device too (SDL_AUDIODRIVER picks it, e.g. "disk").
    bool soundDevice = false;
};

class AnimationSystem;
class Audio;
class Graphics;
class InputState;
class PhysicsWorld;
class TweenManager;
class EventSystem;

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or nullptr.
    static Engine* Current() { return _current; }

    Scene& GetScene() { return *_scene; }
    SceneManager& Scenes() { return _sceneManager; }
    Graphics& GetGraphics() { return *_graphics; }
    PhysicsWorld& Physics() { return *_physics; }
    AnimationSystem& Animation() { return *_animation; }
    TweenManager& Tweens() { return *_tweens; }
    Audio& GetAudio() { return *_audio; }
    InputState& GetInput() { return *_input; }
    EventSystem& UiEvents() { return *_uiEvents; }
    PreferencesStore& Preferences() { return _preferences; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    bool Headless() const { return _options.headless; }
    std::uint64_t Seed() const { return _seed; }
    const std::filesystem::path& DataPath() const;

    // Runs one frame that took `frameSeconds` of wall time.
    void Step(float frameSeconds);
    // Focus gained or lost (a lost focus also saves the preferences).
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    // Tells the scene the focus is lost (unless the stored files are kept as they were), disables
    // and destroys every object, then saves the preferences. Safe to call twice.
    void Shutdown();
    // From now on the preferences are never written (a start that failed must leave what the
    // player has stored exactly as it was).
    void KeepStoredFiles() { _keepStoredFiles = true; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Raised first thing in Step with the frame's wall time (recordings of a run listen here).
    CallbackList<float> onBeginStep;
    CallbackList<> onInput;
    CallbackList<> onFixedStep;
    CallbackList<> onAfterRoutines;
    CallbackList<> onDraw;

private:
    void RunPhase(const CallbackList<>& phase, const char* name);
    void MakeSystemsCurrent();
    template <class F>
    void Guarded(const char* what, F&& f);
    void SavePreferences();

    EngineOptions _options;
    std::uint64_t _seed = 0;
    PreferencesStore _preferences;
    MainThreadDispatcher _dispatcher;
    std::unique_ptr<InputState> _input;
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<AnimationSystem> _animation;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<EventSystem> _uiEvents;
    std::unique_ptr<Scene> _scene;
    SceneManager _sceneManager;
    double _fixedAccumulator = 0;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _keepStoredFiles = false;
    Engine* _previous = nullptr;
    static inline Engine* _current = nullptr;
};
