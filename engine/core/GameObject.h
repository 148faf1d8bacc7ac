#pragma once
// A node of the scene: a name, a tag, an active flag, a Transform and ordered components.
// The scene owns every GameObject; a GameObject owns its components. Keep a Ref, not a pointer,
// across frames.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the active scene, under `parent` if one is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of the frame, or once
    // `delaySeconds` of scaled time have passed.
    static void Destroy(Object* object, float delaySeconds = 0);
    static void Destroy(GameObject& object, float delaySeconds = 0) { Destroy(&object, delaySeconds); }
    // Destroys now, calling OnDisable and OnDestroy. Not for use inside a hook of the object itself.
    static void DestroyImmediate(Object* object);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = Component::Make<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Adds an already-built component (used by templates and the component registry).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // Typed look-ups are remembered per object (the user interface asks the same objects for the
    // same components many times a frame); the memory is dropped whenever the object's set of
    // components changes.
    template <class T>
    T* GetComponent() const {
        const std::uint32_t slot = LookupSlot<T>();
        for (const Lookup& l : _lookups)
            if (l.slot == slot) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                found = t;
                break;
            }
        _lookups.push_back({slot, static_cast<void*>(found)});
        return found;
    }
    // Calls f(component, t) for every live component that is a T, in order, from a list kept
    // per object like the look-ups above. Components added by f are not visited in that pass.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        const std::vector<ListEntry>& list = ComponentList<T>();
        ++_iterating;
        struct Done {
            const GameObject& o;
            ~Done() {
                if (--o._iterating == 0 && o._listsStale) o.ForgetLookups();
            }
        } done{*this};
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i].component;
            if (!c->IsDestroyed()) f(*c, *static_cast<T*>(list[i].found));
        }
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (Transform* child : _transform.Children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    friend class TemplateLibrary;
    GameObject(Scene& scene, std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void ForgetLookups() const {
        _lookups.clear();
        // A list being walked stays alive until the walk ends.
        if (_iterating > 0) {
            _listsStale = true;
            return;
        }
        _lists.clear();
        _listsStale = false;
    }
    struct ListEntry {
        Component* component;
        void* found;  // the same component as a T*
    };
    template <class T>
    const std::vector<ListEntry>& ComponentList() const {
        const std::uint32_t slot = LookupSlot<T>();
        if (!_listsStale)
            for (const auto& [s, list] : _lists)
                if (s == slot) return list;
        std::vector<ListEntry> list;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) list.push_back({c.get(), static_cast<void*>(t)});
        // While stale (a walk outlived a change), fresh answers are added beside the old ones,
        // which the walk still reads; all go when the walk ends.
        _lists.emplace_back(slot, std::move(list));
        return _lists.back().second;
    }
    static std::uint32_t NextLookupSlot();
    template <class T>
    static std::uint32_t LookupSlot() {
        static const std::uint32_t slot = NextLookupSlot();
        return slot;
    }
    struct Lookup {
        std::uint32_t slot;
        void* found;  // a T* of the slot's type, or null
    };

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _building = false;  // inside a template build: no lifecycle until the tree is complete
    std::size_t _sceneIndex = 0;
    Transform& _transform;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Lookup> _lookups;
    mutable std::deque<std::pair<std::uint32_t, std::vector<ListEntry>>> _lists;  // a deque: lists never move
    mutable int _iterating = 0;
    mutable bool _listsStale = false;
};

template <class T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return _gameObject->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
