#pragma once
// A piece of behaviour or data on a GameObject. The scene calls the lifecycle hooks:
//   Awake      once, when the component first finds its object active in the hierarchy
//   OnEnable   after Awake and on every re-activation (object activated or component enabled)
//   Start      once, before the component's first Update
//   FixedUpdate each fixed step (0.02 s of scaled time; none while the time scale is 0)
//   Update     each frame while enabled and active in the hierarchy
//   LateUpdate each frame after all updates, routines and tweens
//   OnDisable  when deactivated, disabled or destroyed (only after an OnEnable)
//   OnDestroy  once, when destroyed (only after an Awake)
//   OnTrigger*2D / OnCollision*2D  after the fixed step that produced the contact
// An exception thrown from a hook is logged and the frame goes on with the next component.

#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;
class Transform;
class TemplateReader;
class Collider2D;
class FieldTable;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The per-frame hooks, as bits of a set.
    enum FrameHook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4, AllFrameHooks = 7 };
    static constexpr std::size_t FrameHookCount = 3;
    // The frame hooks that T (or a type between it and Component) defines: the frame passes skip
    // a component whose hook is the empty default, so that the many parts that never act per
    // frame (renderers, bodies, colliders) cost the passes nothing.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        using Hook = void (Component::*)();
        return static_cast<std::uint8_t>((std::is_same_v<decltype(&T::FixedUpdate), Hook> ? 0 : FixedUpdateHook) |
                                         (std::is_same_v<decltype(&T::Update), Hook> ? 0 : UpdateHook) |
                                         (std::is_same_v<decltype(&T::LateUpdate), Hook> ? 0 : LateUpdateHook));
    }
    // Makes a T that knows which frame hooks its type defines; a component made otherwise is
    // visited by every pass.
    template <class T, class... A>
    static std::unique_ptr<T> Make(A&&... args) {
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        made->_frameHooks = FrameHooksOf<T>();
        return made;
    }
    std::uint8_t FrameHooks() const { return _frameHooks; }

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableCalled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine up to its first wait at once; the scene resumes it from then on.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // The fields a template may give this component (see FieldTable.h); none by default.
    virtual const FieldTable& Fields() const;
    // Reads the component's authored fields from a template (see Template.h): every field of
    // Fields(). Components with rules beyond their table override it, call this first, and
    // report bad fields by throwing.
    virtual void ReadFields(const nlohmann::json& fields, TemplateReader& reader);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Physics, after each fixed step, to the components of the collider's object and of its
    // body's object: `other` is the collider that was met.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyCalled = false;
    // Times the object left the active hierarchy: a routine started before the last time has
    // ended, even if the object is active again.
    std::uint32_t _deactivations = 0;
    std::size_t _sceneIndex = 0;  // place in the scene's creation-order list
    std::uint8_t _frameHooks = AllFrameHooks;
    // The scene's lists of enabled components, one for each frame hook, which the passes walk
    // instead of every component: whether this one is in them (or waiting to join them), and
    // where in each.
    bool _listed = false;
    static constexpr std::size_t NotLive = static_cast<std::size_t>(-1);
    std::size_t _liveIndex[FrameHookCount] = {NotLive, NotLive, NotLive};
};
