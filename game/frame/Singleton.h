#pragma once
// Base of scene components of which one is wanted (the resolver, the camera holder, the scene
// context, ...). Instance() finds the component in the active scene, or creates an object named
// after the type with "[S]" appended ("ToolsResolver[S]") that carries one.
//
// Once a T has been destroyed, Instance() returns nothing for that T until its game session ends:
// the scene is going away, and recreating the component then would leave a stray object behind.
// Callers treat the missing component as gone.

#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

// What every Singleton type shares: the types destroyed so far, so that the end of a game session
// can forget them all and the next session in the process finds its own components.
class SingletonRegistry {
public:
    static void ForgetDestroyed() {
        std::vector<void (*)()> destroyed = std::move(Destroyed());
        Destroyed().clear();
        for (void (*forget)() : destroyed) forget();
    }

protected:
    static void TrackDestroyed(void (*forget)()) { Destroyed().push_back(forget); }

private:
    static std::vector<void (*)()>& Destroyed() {
        static std::vector<void (*)()> destroyed;
        return destroyed;
    }
};

template <class T>
class Singleton : public Component, protected SingletonRegistry {
public:
    static T* Instance() {
        if (isApplicationQuitting) return nullptr;
        // The handle reads empty once the cached component has been destroyed.
        if (!_instance) _instance = Scene::Active().FindObjectOfType<T>();
        if (!_instance) _instance = GameObject::Create(SimpleTypeName(typeid(T)) + "[S]")->AddComponent<T>();
        return _instance.Get();
    }
    static T* ins() { return Instance(); }

    // Forgets the cached component and the destroyed flag of T, so that the next test starts as a
    // fresh process would (the end of a game session does it for every type, ForgetDestroyed).
    static void ResetForTests() {
        _instance.Reset();
        isApplicationQuitting = false;
    }

protected:
    // A derived component with an OnDestroy of its own calls this one too.
    void OnDestroy() override {
        if (!isApplicationQuitting) TrackDestroyed(&ResetForTests);
        isApplicationQuitting = true;
    }

    static inline bool isApplicationQuitting = false;

private:
    static inline Ref<T> _instance;
};
