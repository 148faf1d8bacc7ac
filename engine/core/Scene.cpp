/*
 * Owns the game objects and drives their components' hooks, routines and destruction. Attaching or
 * activating leads through CallAwakeEnable, which queues Start and the entry into the live lists;
 * RunUpdate runs the queued Starts, and RunPass merges the lists before visiting them in creation
 * order. Destroy only marks and queues, and FlushDestroyed later tears the queued objects down and
 * compacts the lists. Hooks may call back into the scene, so loops work by index, on copies or
 * through Ref handles.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

Scene::Scene() {
    if (!_active) _active = this;
}

Scene::~Scene() {
    // Cleared while still active, so that OnDisable and OnDestroy hooks can still call
    // Scene::Active().
    Clear();
    if (_active == this) _active = nullptr;
}

Scene& Scene::Active() {
    if (!_active) throw std::logic_error("no active scene");
    return *_active;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* raw = owned.get();
    _objects.Add(std::move(owned));
    ++_objectCount;
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

// Runs one hook and turns whatever it throws into a log entry, so a failing component does not
// keep the others from their turn.
template <class F>
void Scene::Guard(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, QualifiedTypeName(typeid(c)) + "." + hook + " on " + c.gameObject().Name());
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception",
                   QualifiedTypeName(typeid(c)) + "." + hook + " on " + c.gameObject().Name());
    }
}

void Scene::OnComponentAttached(Component& c) {
    _components.Add(&c);
    ++_componentCount;
    if (c.gameObject().ActiveInHierarchy()) CallAwakeEnable(c);
}

// Brings a component up as far as its state allows: Awake once in its life, OnEnable on each
// change to enabled, and Start queued until it has run.
void Scene::CallAwakeEnable(Component& c) {
    if (c.IsDestroyed()) return;
    if (!c._awoken) {
        c._awoken = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have deactivated the object, disabled or destroyed the component.
    if (c._enabled && !c._enableCalled && !c.IsDestroyed() && c.gameObject().ActiveInHierarchy()) {
        // Set before the hook, so that a component disabling itself in OnEnable gets its
        // OnDisable, and a nested call does not enable it twice.
        c._enableCalled = true;
        JoinLive(c);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
        // A component switched off and on before its Start is queued twice; RunUpdate skips the
        // second entry through _started.
        if (!c._started) (_startsHeld ? _heldStarts : _pendingStart).emplace_back(&c);
    }
}

// While held, newly enabled components gather in _heldStarts and RunUpdate does not start them;
// releasing appends them to the pending ones in their order.
void Scene::HoldStarts(bool hold) {
    _startsHeld = hold;
    if (hold) return;
    _pendingStart.insert(_pendingStart.end(), _heldStarts.begin(), _heldStarts.end());
    _heldStarts.clear();
}

// _enableCalled pairs the hooks: without a preceding OnEnable there is no OnDisable, and a
// repeated call does nothing.
void Scene::CallDisable(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    LeaveLive(c);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool now = object.ActiveInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now) Activate(object);
    else Deactivate(object);
}

// Walks a copy of the child list, since hooks may change the original. The copies share one buffer
// as a stack: with three children at 0 to 2, the first child's own two lie at 3 and 4 and are
// trimmed before the second child is visited.
template <class F>
void Scene::ForEachChildAsItWas(GameObject& object, F&& f) {
    const std::vector<Transform*>& children = object.transform().Children();
    if (children.empty()) return;
    const std::size_t begin = _walkScratch.size();
    _walkScratch.insert(_walkScratch.end(), children.begin(), children.end());
    const std::size_t end = _walkScratch.size();
    struct Trim {
        std::vector<Transform*>& scratch;
        std::size_t to;
        ~Trim() { scratch.resize(to); }
    } trim{_walkScratch, begin};
    // By index: the walks of the children add theirs behind and may move the buffer.
    for (std::size_t i = begin; i < end; ++i) f(*_walkScratch[i]);
}

void Scene::Activate(GameObject& object) {
    if (!object._activeSelf || object._building) return;
    // Index walk: a hook may add components to this object.
    for (std::size_t i = 1; i < object._components.size(); ++i) CallAwakeEnable(*object._components[i]);
    ForEachChildAsItWas(object, [&](Transform& child) { Activate(child.gameObject()); });
}

void Scene::Deactivate(GameObject& object) {
    // The object itself may have just cleared its own flag (SetActive(false)); below it, a child
    // that was inactive already has nothing enabled.
    // The components lie apart on the heap: asking for all of them first lets their loads
    // overlap, where a culled crowd would otherwise wait for each in turn.
    for (const auto& c : object._components) __builtin_prefetch(c.get());
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        // Counted for disabled components too. RunRoutines compares this with the count at the
        // routine's start, so a host switched off and on between two frames still loses its
        // routines: 2 at the start, 3 now.
        ++object._components[i]->_deactivations;
        CallDisable(*object._components[i]);
    }
    ForEachChildAsItWas(object, [&](Transform& child) {
        if (child.gameObject()._activeSelf) Deactivate(child.gameObject());
    });
}

void Scene::OnEnabledChanged(Component& c) {
    // Enabling a component on an inactive object only leaves the flag set; Activate picks it up
    // later.
    if (!c._gameObject->ActiveInHierarchy() || c.IsDestroyed()) return;
    if (c._enabled) CallAwakeEnable(c);
    else CallDisable(c);
}

namespace {
// The hook of each frame list, by its index.
constexpr std::uint8_t HookBits[Component::FrameHookCount] = {Component::FixedUpdateHook, Component::UpdateHook,
                                                               Component::LateUpdateHook};
}  // namespace

// Queues the component for the next merge instead of inserting it, because a pass may be walking
// the live lists.
void Scene::JoinLive(Component& c) {
    // A component without frame hooks has no pass to be visited by.
    if (c._listed || c._frameHooks == 0) return;
    c._listed = true;
    _joining.emplace_back(&c);
    // A running pass can still reach a joiner ahead of its cursor. With the cursor at 5 and the
    // end at 20, component 9 gets its turn in this pass, while 3 and 20 wait for a later one.
    if (_passRunning && (c._frameHooks & _passHook) && c._sceneIndex > _passCursor && c._sceneIndex < _passEnd) {
        _passJoiners.push_back({c._sceneIndex, Ref<Component>(&c)});
        std::push_heap(_passJoiners.begin(), _passJoiners.end(),
                       [](const Joiner& x, const Joiner& y) { return x.sceneIndex > y.sceneIndex; });
    }
}

void Scene::LeaveLive(Component& c) {
    // It stays in the lists, skipped, until the next merge: leaving costs nothing now.
    if (c._listed) _liveStale = true;
}

// Called before a component is freed. Entries are set to null rather than erased, so the positions
// used by a running pass and by the other components stay valid.
void Scene::ForgetLive(Component& c) {
    for (std::size_t h = 0; h < Component::FrameHookCount; ++h) {
        if (c._liveIndex[h] == Component::NotLive) continue;
        _live[h][c._liveIndex[h]] = nullptr;
        c._liveIndex[h] = Component::NotLive;
        _liveStale = true;
    }
}

void Scene::MergeLive() {
    if (_joining.empty() && !_liveStale) return;
    _liveStale = false;
    std::vector<Component*>& joiners = _mergeScratch;
    joiners.clear();
    for (const Ref<Component>& ref : _joining) {
        Component* c = ref.Get();
        if (!c) continue;
        // Resetting _listed lets a later JoinLive queue the component again; an enabled one keeps
        // it and so is not queued twice.
        if (c->_enableCalled) joiners.push_back(c);
        else c->_listed = false;
    }
    _joining.clear();
    std::sort(joiners.begin(), joiners.end(), [](const Component* x, const Component* y) { return x->_sceneIndex < y->_sceneIndex; });
    // Each list and the joiners are in creation order: one merge keeps it, dropping those no
    // longer enabled.
    for (std::size_t h = 0; h < Component::FrameHookCount; ++h) {
        const std::uint8_t bit = HookBits[h];
        std::vector<Component*>& merged = _liveScratch;
        merged.clear();
        std::size_t j = 0;
        // With live indices 2 and 7 and joiners 4 and 9, joiner 4 goes in before 7, and the call
        // after the loop adds 9.
        auto takeJoinersBefore = [&](std::size_t sceneIndex) {
            for (; j < joiners.size() && joiners[j]->_sceneIndex < sceneIndex; ++j)
                if (joiners[j]->_frameHooks & bit) merged.push_back(joiners[j]);
        };
        for (Component* c : _live[h]) {
            if (!c) continue;
            if (!c->_enableCalled) {
                c->_listed = false;
                c->_liveIndex[h] = Component::NotLive;
                continue;
            }
            takeJoinersBefore(c->_sceneIndex);
            merged.push_back(c);
        }
        takeJoinersBefore(Component::NotLive);
        // ForgetLive finds entries through these positions, so they are rewritten after each
        // merge.
        for (std::size_t i = 0; i < merged.size(); ++i) merged[i]->_liveIndex[h] = i;
        _live[h].swap(merged);
    }
}

// Calls one frame hook on the live components. hookIndex selects both the list and its bit in
// HookBits, so the callers' 0, 1 and 2 must keep that order.
template <class F>
void Scene::RunPass(std::size_t hookIndex, const char* hookName, F&& hook) {
    MergeLive();
    _passRunning = true;
    _passHook = HookBits[hookIndex];
    _passEnd = _components.Size();
    _passJoiners.clear();
    auto visit = [&](Component& c) {
        _passCursor = c._sceneIndex;
        // Checked at the visit itself, since an earlier hook in the pass may have disabled or
        // marked the component. One enabled for the first time is not started yet and is passed
        // over.
        if (c._enableCalled && c._started && !c.IsDestroyed()) Guard(c, hookName, [&] { hook(c); });
    };
    // Components enabled during the pass that come before `sceneIndex` get their turn first.
    auto visitJoinersBefore = [&](std::size_t sceneIndex) {
        auto later = [](const Joiner& x, const Joiner& y) { return x.sceneIndex > y.sceneIndex; };
        while (!_passJoiners.empty() && _passJoiners.front().sceneIndex < sceneIndex) {
            std::pop_heap(_passJoiners.begin(), _passJoiners.end(), later);
            const Ref<Component> joiner = _passJoiners.back().component;
            _passJoiners.pop_back();
            if (Component* c = joiner.Get()) visit(*c);
        }
    };
    // By index: the list does not grow during the pass (joiners wait), but entries of components
    // destroyed meanwhile read as null.
    const std::vector<Component*>& live = _live[hookIndex];
    const std::size_t n = live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live[i];
        if (!c) continue;
        visitJoinersBefore(c->_sceneIndex);
        visit(*c);
    }
    visitJoinersBefore(Component::NotLive);
    _passRunning = false;
}

// RunUpdate is what sets _started, so a new component gets no FixedUpdate before its first
// RunUpdate.
void Scene::RunFixedUpdate() {
    RunPass(0, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    // Every component that became active before this frame starts before any of this frame's updates.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        // The size is read on each turn, so a component enabled by another's Start is started in
        // this same loop.
        Component* c = _pendingStart[i].Get();
        if (!c || c->_started || !c->_enableCalled || c->IsDestroyed()) continue;
        c->_started = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
    _pendingStart.clear();
    RunPass(1, "Update", [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPass(2, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool hasFocus) {
    const std::size_t n = _components.Size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_enableCalled && !c->IsDestroyed())
            Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
}

void Scene::BroadcastPause(bool paused) {
    const std::size_t n = _components.Size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_enableCalled && !c->IsDestroyed())
            Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// Marks a whole tree as destroyed, components included. Without a queue it only marks, which suits
// DestroyObjectTree, where the teardown follows at once.
void Scene::MarkTree(GameObject& object, std::vector<ObjectId>* queue) {
    object._destroyRequested = true;
    for (auto& c : object._components) c->_destroyRequested = true;
    object.ForgetLookups();
    // Every object of the tree is queued on its own too: one moved out of the tree before the
    // flush already reads as destroyed and must still go.
    if (queue) queue->push_back(object.Id());
    for (Transform* child : object.transform().Children()) MarkTree(child->gameObject(), queue);
}

void Scene::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    if (delaySeconds > 0) {
        // Until the time comes the object is not marked, so it goes on working and an undelayed
        // Destroy can still overtake this one. At time 10 a delay of 2.5 is due at 12.5.
        _delayed.push_back({object->Id(), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    QueueDestroy(*object);
}

void Scene::QueueDestroy(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkTree(*go, &_destroyQueue);
    } else {
        object._destroyRequested = true;
        if (auto* c = dynamic_cast<Component*>(&object); c && c->_gameObject) c->_gameObject->ForgetLookups();
        _destroyQueue.push_back(object.Id());
    }
}

// Runs the hooks and frees the object before returning, so the caller's pointer is dead
// afterwards. Unlike Destroy, it also accepts an object already marked.
void Scene::DestroyImmediate(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    DestroyNow(object);
}

void Scene::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObjectTree(*go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(*c);
}

void Scene::DestroyObjectTree(GameObject& root) {
    MarkTree(root);
    std::vector<Ref<GameObject>> tree;
    std::vector<GameObject*> stack{&root};
    // Children are pushed in reverse so that they pop in order: for A and B, B goes on first, and
    // A comes off with its subtree before B.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.emplace_back(o);
        const auto& children = o->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // All OnDisable calls, then all OnDestroy calls, parents before children. A hook may destroy
    // other objects of the tree at once, so every step re-checks through the handles.
    for (auto& ref : tree)
        if (GameObject* o = ref.Get())
            for (std::size_t i = 1; i < o->_components.size(); ++i) CallDisable(*o->_components[i]);
    for (auto& ref : tree)
        if (GameObject* o = ref.Get())
            for (std::size_t i = 1; i < o->_components.size(); ++i) {
                Component& c = *o->_components[i];
                // A component that never woke gets no OnDestroy, and the flag keeps a nested
                // destroy from calling it again.
                if (c._awoken && !c._destroyCalled) {
                    c._destroyCalled = true;
                    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
                }
            }
    // Takes the root out of a parent that lives on, which would otherwise keep a pointer to it.
    if (GameObject* r = tree.front().Get()) r->transform().DetachFromParent();
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        o->transform()._children.clear();
        o->transform()._parent = nullptr;
        for (auto& c : o->_components) {
            if (c.get() == &o->transform()) continue;
            ForgetLive(*c);
            _components.Vacate(c->_sceneIndex);
            --_componentCount;
        }
        _objects.Vacate(o->_sceneIndex);
        --_objectCount;
        // The emptied entries stay until Compact, because callers up the stack may be walking
        // these lists by index.
        _needsCompact = true;
    }
}

void Scene::DestroyComponentNow(Component& c) {
    c._destroyRequested = true;
    if (c._gameObject) c._gameObject->ForgetLookups();
    // Either hook below may destroy this component; the handle tells whether c may still be
    // touched.
    Ref<Component> ref(&c);
    CallDisable(c);
    if (ref && c._awoken && !c._destroyCalled) {
        c._destroyCalled = true;
        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (!ref) return;
    GameObject& owner = *c._gameObject;
    // The scene's references go first, as the erase below frees c; owner was read from it
    // beforehand for the same reason.
    ForgetLive(c);
    _components.Vacate(c._sceneIndex);
    --_componentCount;
    _needsCompact = true;
    auto& list = owner._components;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
    owner.ForgetLookups();
}

void Scene::FlushDestroyed() {
    if (!_delayed.empty()) {
        const float now = Time::TimeSinceStart();
        std::vector<Delayed> due;
        // Due entries are moved out before any is queued; ids of objects already gone resolve to
        // null and are dropped.
        auto split = std::stable_partition(_delayed.begin(), _delayed.end(), [&](const Delayed& d) { return d.dueTime > now; });
        due.assign(split, _delayed.end());
        _delayed.erase(split, _delayed.end());
        for (const Delayed& d : due)
            if (Object* o = ObjectTable::Resolve(d.id)) QueueDestroy(*o);
    }
    // Hooks may queue more objects, so batches are taken until none is left; the swap keeps their
    // additions out of the vector being walked.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(_destroyQueue);
        for (ObjectId id : batch)
            if (Object* o = ObjectTable::Resolve(id)) DestroyNow(o);
    }
    Compact();
}

void Scene::Compact() {
    if (!_needsCompact) return;
    _needsCompact = false;
    _objects.Compact();
    _components.Compact();
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const RoutineEntry& e) { return !e.handle; }),
                    _routines.end());
}

void Scene::Clear() {
    // The entries hold plain handles, so the frames must be destroyed by hand. This is repeated
    // below for routines that hooks started during the teardown.
    for (RoutineEntry& e : _routines)
        if (e.handle) e.handle.destroy();
    _routines.clear();
    _delayed.clear();
    _destroyQueue.clear();
    for (GameObject* root : RootObjects())
        if (Ref<GameObject> ref(root); ref) DestroyObjectTree(*root);
    // OnDestroy hooks may have created objects; they go too.
    while (_objectCount > 0) {
        for (std::size_t i = 0; i < _objects.Size(); ++i)
            if (_objects[i] && !_objects[i]->transform().Parent()) DestroyObjectTree(*_objects[i]);
    }
    for (RoutineEntry& e : _routines)
        if (e.handle) e.handle.destroy();
    _routines.clear();
    _pendingStart.clear();
    _heldStarts.clear();
    _startsHeld = false;
    for (std::vector<Component*>& live : _live) live.clear();
    _joining.clear();
    _liveStale = false;
    _needsCompact = true;
    Compact();
}

// Returns a copy that stays intact while the caller changes the scene; inactive and marked roots
// are included.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : _objects)
        if (o && !o->transform().Parent()) roots.push_back(o.get());
    return roots;
}

bool Scene::Findable(const Component* c, bool includeInactive) const {
    if (!c || c->IsDestroyed()) return false;
    return includeInactive || c->gameObject().ActiveInHierarchy();
}

// Returns the first active match in list order. "Level/Door/Handle" looks for roots named Level
// and asks each for Door/Handle, going on to the next such root when this fails; a name without a
// slash matches at any depth.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& o : _objects) {
            if (!o || o->transform().Parent() || o->IsDestroyed() || o->Name() != rootName) continue;
            Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject().ActiveInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& o : _objects)
        if (o && !o->IsDestroyed() && o->Name() == nameOrPath && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : _objects)
        if (o && !o->IsDestroyed() && o->Tag() == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects)
        if (o && !o->IsDestroyed() && o->Tag() == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

// ---- routines ----

RoutineId Scene::StartRoutine(Component& host, Routine routine) {
    // From here the scene owns the frame: it is destroyed on refusal, freed by StepRoutine at its
    // end, or kept in _routines.
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (host.IsDestroyed() || !host.gameObject().ActiveInHierarchy()) {
        Log::Error("a routine cannot start on " + host.gameObject().Name() + ": the object is inactive");
        handle.destroy();
        return 0;
    }
    // The count is taken before the first step, so a routine that deactivates its own host there
    // is dropped at the next RunRoutines.
    RoutineEntry entry{++_nextRoutine, Ref<Component>(&host), handle, host._deactivations};
    // The first stretch runs inside this call. The id is returned even if the routine has already
    // ended; stopping it then finds no entry.
    if (!StepRoutine(entry)) return entry.id;
    _routines.push_back(entry);
    return entry.id;
}

// Resumes the routine; returns false (and frees it) when it has ended or failed.
bool Scene::StepRoutine(RoutineEntry& entry) {
    Routine::Handle h = entry.handle;
    h.resume();
    // Tested before done(), since a routine that threw is done as well. The error lives in the
    // promise, so the frame is freed after logging.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Log::Exception(e, "routine on " + (entry.host ? entry.host->gameObject().Name() : std::string("a destroyed object")));
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception in a routine");
        }
        h.destroy();
        return false;
    }
    if (h.done()) {
        h.destroy();
        return false;
    }
    // Stamped after the resume because the awaiters replace the whole wait. Suspended in frame 7,
    // the routine is eligible from frame 8.
    h.promise().wait.frame = Time::FrameCount();
    return true;
}

void Scene::RunRoutines() {
    const std::size_t n = _routines.size();
    const int frame = Time::FrameCount();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry entry = _routines[i];  // copy: resuming may grow the list
        if (!entry.handle || entry.stopped) continue;
        Component* host = entry.host.Get();
        // Disabling only the component does not end its routines; an inactive object, or one
        // switched off since the start, does.
        if (!host || host->IsDestroyed() || !host->gameObject().ActiveInHierarchy() ||
            host->_deactivations != entry.hostDeactivations) {
            entry.handle.destroy();
            _routines[i].handle = {};
            _needsCompact = true;
            continue;
        }
        const RoutineWait& wait = entry.handle.promise().wait;
        if (wait.frame >= frame) continue;  // suspended during this frame: resume from the next one
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::Frame: ready = true; break;
            case RoutineWait::Kind::ScaledSeconds: ready = Time::TimeSinceStart() >= wait.resumeAt; break;
            case RoutineWait::Kind::RealSeconds: ready = Time::UnscaledTime() >= wait.resumeAt; break;
            case RoutineWait::Kind::Until:
                try {
                    ready = wait.until();
                } catch (const std::exception& e) {
                    Log::Exception(e, "routine wait test on " + host->gameObject().Name());
                    entry.handle.destroy();
                    _routines[i].handle = {};
                    _needsCompact = true;
                    continue;
                }
                break;
        }
        if (!ready) continue;
        if (!StepRoutine(entry)) {
            // StepRoutine freed the frame; clearing the list's own handle keeps it from being
            // destroyed again. It is reached by index because the vector may have moved.
            _routines[i].handle = {};
            _needsCompact = true;
        }
    }
    // Routines stopped during this pass are freed here, never while they run.
    for (RoutineEntry& e : _routines)
        if (e.handle && e.stopped) {
            e.handle.destroy();
            e.handle = {};
            _needsCompact = true;
        }
}

// Only flags the routine, so one may stop itself while running; the frame is freed at the end of
// RunRoutines. An unknown id does nothing.
void Scene::StopRoutine(RoutineId id) {
    for (RoutineEntry& e : _routines)
        if (e.id == id && e.handle) e.stopped = true;
}

void Scene::StopAllRoutines(const Component& host) {
    for (RoutineEntry& e : _routines)
        if (e.handle && e.host.Get() == &host) e.stopped = true;
}

// Flagged routines no longer count, even before their frames are freed.
std::size_t Scene::RoutineCount() const {
    std::size_t count = 0;
    for (const RoutineEntry& e : _routines)
        if (e.handle && !e.stopped) ++count;
    return count;
}
