#pragma once
// The registry of services.
//
// The map behind it is static: one for the whole process, filled by ToolsResolver when a game
// session starts and emptied when the session ends (Clear), so the ToolBox owns the services for
// the length of the session. A ToolBox object holds
// nothing; it only gives the registration and the lifecycle fan-outs a receiver. A service is
// keyed by its exact run-time type, so it is found by its own class, never by a base class or
// an interface it implements.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>
#include <typeindex>
#include <typeinfo>

#include "game/frame/ITool.h"

class ToolBox {
public:
    // Registers `tool` under its run-time type and takes it over. A second service of a type that
    // is already registered is refused with std::invalid_argument (and destroyed); the services
    // already there stay. A null tool is refused the same way.
    ToolBox& Add(std::unique_ptr<ITool> tool);

    // The service registered as exactly T. A type that was never registered throws
    // std::out_of_range("key not found"); a stored service that is not a T throws std::bad_cast.
    template <class T>
    static T* Get() {
        return &dynamic_cast<T&>(Find(typeid(T)));
    }

    // The service registered as exactly T, or nullptr when none is (parts of the game that also
    // run without a service, such as actors in a test scene, use it; the rest use Get).
    template <class T>
    static T* TryGet() {
        return dynamic_cast<T*>(TryFind(typeid(T)));
    }

    // Each call reaches every service in registration order. An exception thrown by a service
    // ends that fan-out (the later services are skipped) and propagates to the caller; the next
    // fan-out starts again from the first service.
    void Awake();
    void Start();
    void Update();
    void OnFocus(bool focus);
    void OnEnable();
    void OnDisable();

    // How many services are registered, and their type names in registration order.
    static std::size_t Count();
    static std::vector<std::string> RegisteredNames();

    // Called by SingletonTool<T> when it fills its cache, so that ResetForTests can empty it.
    static void TrackCache(void (*clearCache)());

    // Destroys every service, the last registered first, and empties every SingletonTool cache
    // with them (a cache left filled would point at a destroyed service). A game session calls it
    // when it ends, once its scene is gone, so that the next session registers its own services.
    static void Clear();
    // Tests start each case from an empty registry the same way.
    static void ResetForTests() { Clear(); }

private:
    static ITool& Find(std::type_index type);
    static ITool* TryFind(std::type_index type);
    template <class Call>
    static void FanOut(Call call);
};
