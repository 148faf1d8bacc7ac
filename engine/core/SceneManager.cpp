/*
 * Carries out scene loads, with at most one waiting in `_pending`. LoadScene and LoadSceneAsync
 * record the request there, and EndOfFrame finishes a direct load in one go or moves an
 * asynchronous one on by a step. Both kinds end in SwitchTo, which sets the active number and
 * raises sceneLoaded. Whatever drops or finishes a load staged awake must also release the hold it
 * put on the scene's starts.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

// The one waiting load. `nextStep` counts the steps already begun, `staging` reads as empty once
// its object is destroyed, and `stagedAwake` means this load is holding the scene's starts.
struct SceneManager::Pending {
    int index = -1;
    bool async = false;
    std::shared_ptr<AsyncOperation> operation;
    SceneBuilder builder;
    std::size_t nextStep = 0;
    Ref<GameObject> staging;
    bool stagedAwake = false;
};

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    if (_current == this) _current = nullptr;
}

int SceneManager::Register(std::string name, Describe describe) {
    if (IndexOf(name) >= 0) throw std::invalid_argument("scene \"" + name + "\" is registered twice");
    _scenes.push_back({std::move(name), std::move(describe)});
    return SceneCount() - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::SceneName(int index) const {
    if (index < 0 || index >= SceneCount()) throw std::out_of_range("no scene number " + std::to_string(index));
    return _scenes[static_cast<std::size_t>(index)].name;
}

// A new load replaces one still waiting, and what it had built so far.
void SceneManager::LoadScene(int index) {
    // A bad number throws here, before the waiting load is touched, so that load goes on.
    SceneName(index);  // checks the number
    if (_pending && _pending->staging) GameObject::Destroy(_pending->staging.Get());
    if (_pending && _pending->stagedAwake) ReleaseHeldStarts();
    _pending = std::make_unique<Pending>();
    _pending->index = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index, StagedObjects staged) {
    LoadScene(index);
    _pending->async = true;
    _pending->operation = std::make_shared<AsyncOperation>();
    _scenes[static_cast<std::size_t>(index)].describe(_pending->builder);
    GameObject* staging = GameObject::Create("Loading " + _scenes[static_cast<std::size_t>(index)].name);
    _pending->stagedAwake = staged == StagedObjects::Awake;
    // The hold covers the whole scene: components the old scene enables meanwhile wait with Start
    // too.
    if (_pending->stagedAwake) Scene::Active().HoldStarts(true);
    else staging->SetActive(false);
    _pending->staging = staging;
    return _pending->operation;
}

void SceneManager::ReleaseHeldStarts() {
    if (Scene* scene = Scene::ActiveOrNull()) scene->HoldStarts(false);
}

void SceneManager::LoadSceneNow(int index) {
    LoadScene(index);
    EndOfFrame();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // DestroyOldScene looks at root objects only, so a kept child would still go with its root.
    if (object.transform().Parent()) throw std::invalid_argument("only root objects can be kept through scene loads");
    _persistent.push_back(&object);
}

void SceneManager::DestroyOldScene(GameObject* keep) {
    std::erase_if(_persistent, [](const Ref<GameObject>& r) { return !r; });
    for (GameObject* root : Scene::Active().RootObjects()) {
        if (root == keep) continue;
        const bool persistent = std::any_of(_persistent.begin(), _persistent.end(), [root](const Ref<GameObject>& r) { return r.Get() == root; });
        if (!persistent) GameObject::DestroyImmediate(root);
    }
}

void SceneManager::SwitchTo(int index, GameObject* staged) {
    if (staged) {
        DestroyOldScene(staged);
        // Moving the staged objects to the scene root activates them: Awake and OnEnable run now.
        std::vector<Transform*> children = staged->transform().Children();
        for (Transform* child : children) child->SetParent(nullptr, true);
        GameObject::DestroyImmediate(staged);
    }
    // Any Awake and OnEnable run so far saw the previous number; the listeners of sceneLoaded see
    // the new one.
    _active = index;
    Log::Info("scene " + _scenes[static_cast<std::size_t>(index)].name + " loaded");
    sceneLoaded.Invoke(index);
}

void SceneManager::EndOfFrame() {
    if (!_pending) return;
    Pending& p = *_pending;
    if (!p.async) {
        // Taken out of `_pending` before anything is built, so that a load requested by a step,
        // hook or listener waits for the next EndOfFrame instead of being lost.
        std::unique_ptr<Pending> done = std::move(_pending);
        DestroyOldScene(nullptr);
        SceneBuilder builder;
        _scenes[static_cast<std::size_t>(done->index)].describe(builder);
        for (const auto& step : builder.Steps()) step(nullptr);
        SwitchTo(done->index, nullptr);
        return;
    }
    if (!p.staging) {
        // The staging object went away with the old scene (a direct load replaced it).
        if (p.stagedAwake) ReleaseHeldStarts();
        _pending.reset();
        return;
    }
    const std::size_t total = p.builder.Steps().size();
    if (p.nextStep < total) {
        p.builder.Steps()[p.nextStep++](&p.staging->transform());
        // With 4 steps the first gives 0.225 and the last 0.9; the switch comes at the next call
        // at the earliest. A scene without steps skips this branch, so `total` is not 0 here.
        p.operation->_progress = 0.9f * static_cast<float>(p.nextStep) / static_cast<float>(total);
        return;
    }
    p.operation->_progress = 0.9f;
    if (!p.operation->_allowActivation) return;
    std::unique_ptr<Pending> done = std::move(_pending);
    SwitchTo(done->index, done->staging.Get());
    if (done->stagedAwake) ReleaseHeldStarts();
    // Set before `completed` is raised so that its listeners find a finished operation.
    // sceneLoaded came earlier, inside SwitchTo, while IsDone was still false.
    done->operation->_progress = 1.f;
    done->operation->_done = true;
    done->operation->completed.Invoke();
}
