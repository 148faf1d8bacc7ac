#pragma once
// Scenes by number: each registered scene is a list of build steps that create its objects. A
// load happens at the end of the frame that asked for it: the objects of the old scene are
// destroyed (except those kept with DontDestroyOnLoad) and the new scene is built. An
// asynchronous load builds one step per frame under an inactive staging object while the old
// scene keeps running; its progress goes from 0 to 0.9 as the steps finish, and it switches
// scenes (progress 1, done) once the steps are done and activation is allowed.
//
// A scene whose steps need their objects awake (a step that asks a component built by an earlier
// step for something) is staged awake instead: the staging object is active, so each step's
// components wake as they are built, but their Start and per-frame hooks wait for the switch
// (Scene::HoldStarts), exactly as after a direct load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;

// What a scene's description adds its build steps to.
class SceneBuilder {
public:
    using Step = std::function<void(Transform* root)>;
    // `root` is where the step puts its root objects (null: the scene root of a direct load).
    void AddStep(Step step) { _steps.push_back(std::move(step)); }
    const std::vector<Step>& Steps() const { return _steps; }

private:
    std::vector<Step> _steps;
};

// How an asynchronous load keeps the objects it builds until the switch.
enum class StagedObjects { Asleep = 0, Awake = 1 };

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    CallbackList<> completed;

private:
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
};

class SceneManager {
public:
    using Describe = std::function<void(SceneBuilder&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Current() { return _current; }
    void MakeCurrent() { _current = this; }

    // Scenes get consecutive numbers in registration order; the name must be new.
    int Register(std::string name, Describe describe);
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    // -1 when there is none.
    int IndexOf(const std::string& name) const;
    const std::string& SceneName(int index) const;
    // The scene last loaded (-1 before the first load).
    int ActiveSceneIndex() const { return _active; }

    // Both throw std::out_of_range for a number that names no scene.
    void LoadScene(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index, StagedObjects staged = StagedObjects::Asleep);
    // Builds a scene at once; only outside the frame (start-up, tests), never from a hook.
    void LoadSceneNow(int index);

    // Keeps a root object (and its children) through scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Raised after a scene has been built and switched to, with its number.
    CallbackList<int> sceneLoaded;

    // The engine's end of frame: carries out a waiting load or one step of an asynchronous one.
    void EndOfFrame();

private:
    struct Pending;
    void SwitchTo(int index, GameObject* staged);
    void DestroyOldScene(GameObject* keep);
    // Lets the components of an awake staging start (after its switch, or when it is dropped).
    void ReleaseHeldStarts();

    struct Entry {
        std::string name;
        Describe describe;
    };
    std::vector<Entry> _scenes;
    std::vector<Ref<GameObject>> _persistent;
    std::unique_ptr<Pending> _pending;
    int _active = -1;
    static inline SceneManager* _current = nullptr;
};
