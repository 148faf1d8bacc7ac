#pragma once
// The scene: owns every GameObject, runs the lifecycle hooks and the per-frame passes in creation
// order, hosts the waiting routines and applies destroy requests at one point at the end of the
// frame. One scene is active at a time; `Scene::Active()` finds it for the static helpers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SwapRegistry.h"

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Active();
    static Scene* ActiveOrNull() { return _active; }
    void MakeActive() { _active = this; }

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    void Destroy(Object* object, float delaySeconds = 0);
    void DestroyImmediate(Object* object);
    // Destroys every object now (unloading the scene). Not from inside a hook or a routine of this
    // scene: the running pass would walk freed components. Loading a scene is requested and done
    // between frames.
    void Clear();

    // The per-frame passes, called by the engine in frame order.
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    // While held, components that become enabled wake (Awake, OnEnable) but wait with Start, and
    // so with every per-frame hook, until the hold is released: a scene built in the background
    // is ready but does not run yet. Releasing starts them, in the order they were enabled, at
    // the next RunUpdate.
    void HoldStarts(bool hold);
    bool StartsHeld() const { return _startsHeld; }

    // Objects without a parent, in creation order (sibling order of the scene root).
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return _objectCount; }
    std::size_t ComponentCount() const { return _componentCount; }

    // Finds active objects (and every object with includeInactive) in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c); t && Findable(c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c); t && Findable(c, includeInactive)) out.push_back(t);
        return out;
    }
    // By name, or by a path of names from a root object ("Canvas/Panel/Button"); active objects only.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    RoutineId StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Component& host);
    std::size_t RoutineCount() const;

    // Lifecycle plumbing for GameObject and Component.
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component& c);

private:
    struct Delayed {
        ObjectId id;
        float dueTime;
    };
    struct RoutineEntry {
        RoutineId id;
        Ref<Component> host;
        Routine::Handle handle;
        std::uint32_t hostDeactivations = 0;  // the host's count when the routine started
        bool stopped = false;
    };

    bool Findable(const Component* c, bool includeInactive) const;
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    // Calls f on each child of `object` as its list stood when the walk began (hooks may change
    // it), taking the list into _walkScratch rather than a copy of its own.
    template <class F>
    void ForEachChildAsItWas(GameObject& object, F&& f);
    void CallAwakeEnable(Component& c);
    void CallDisable(Component& c);
    template <class F>
    void Guard(Component& c, const char* hook, F&& f);
    void DestroyNow(Object* object);
    void DestroyObjectTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    // Marks the object (with its tree) as destroyed and queues it for the end-of-frame flush.
    void QueueDestroy(Object& object);
    // Marks the tree as destroyed; with a queue, also queues every object of it.
    void MarkTree(GameObject& object, std::vector<ObjectId>* queue = nullptr);
    bool StepRoutine(RoutineEntry& entry);
    void Compact();
    // The lists of enabled components, one for each frame hook: a component whose OnEnable ran
    // joins those of the hooks its type defines, one disabled or destroyed leaves them at the next
    // merge, so that the frame passes cost what is switched on and acts per frame, not what the
    // scene holds (a culled crowd, the renderers and bodies of a crowd).
    void JoinLive(Component& c);
    void LeaveLive(Component& c);
    // Before a component is freed.
    void ForgetLive(Component& c);
    void MergeLive();
    // Calls `hook` on every enabled, started component of the hook's list in creation order.
    // Components enabled by a hook during the pass are reached in their turn when they come after
    // the one running, as a walk over every component would; those created during the pass wait
    // for the next.
    template <class F>
    void RunPass(std::size_t hookIndex, const char* hookName, F&& hook);

    // Creation order; an entry is null from its destruction to the end-of-frame compaction.
    SwapRegistry<std::unique_ptr<GameObject>, IndexField<&GameObject::_sceneIndex>> _objects;
    SwapRegistry<Component*, IndexField<&Component::_sceneIndex>> _components;
    // For each frame hook, the enabled components that define it in creation order (null where
    // one was destroyed since the last merge); those enabled since then, and during a pass those
    // of them still ahead of it, soonest first.
    std::vector<Component*> _live[Component::FrameHookCount];
    std::vector<Ref<Component>> _joining;
    std::vector<Component*> _mergeScratch, _liveScratch;
    // The children lists of the activations and deactivations under way, one after the other.
    std::vector<Transform*> _walkScratch;
    bool _liveStale = false;
    struct Joiner {
        std::size_t sceneIndex;
        Ref<Component> component;
    };
    std::vector<Joiner> _passJoiners;  // a min-heap by sceneIndex
    bool _passRunning = false;
    std::uint8_t _passHook = 0;   // the hook of the running pass
    std::size_t _passCursor = 0;  // scene index of the component the pass is at
    std::size_t _passEnd = 0;     // components at or past this index came after the pass began
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _heldStarts;  // enabled while starts were held
    bool _startsHeld = false;
    std::vector<ObjectId> _destroyQueue;
    std::vector<Delayed> _delayed;
    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutine = 0;
    std::size_t _objectCount = 0;
    std::size_t _componentCount = 0;
    bool _needsCompact = false;
    static inline Scene* _active = nullptr;
};
