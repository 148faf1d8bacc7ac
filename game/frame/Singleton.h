#pragma once
// Base of scene components of which one is wanted (the resolver, the camera holder, the scene
// context, ...). Instance() finds the component in the active scene, or creates an object named
// after the type with "[S]" appended ("ToolsResolver[S]") that carries one.
//
// Once a T has been destroyed, Instance() returns nothing for that T for the rest of the process:
// the scene is going away, and recreating the component then would leave a stray object behind.
// Callers treat the missing component as gone.

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (isApplicationQuitting) return nullptr;
        // The handle reads empty once the cached component has been destroyed.
        if (!_instance) _instance = Scene::Active().FindObjectOfType<T>();
        if (!_instance) _instance = GameObject::Create(SimpleTypeName(typeid(T)) + "[S]")->AddComponent<T>();
        return _instance.Get();
    }
    static T* ins() { return Instance(); }

    // Test only: forgets the cached component and the destroyed flag of T, so that the next test
    // starts as a fresh process would.
    static void ResetForTests() {
        _instance.Reset();
        isApplicationQuitting = false;
    }

protected:
    // A derived component with an OnDestroy of its own calls this one too.
    void OnDestroy() override { isApplicationQuitting = true; }

    static inline bool isApplicationQuitting = false;

private:
    static inline Ref<T> _instance;
};
