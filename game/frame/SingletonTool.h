#pragma once
// Base of most services: a static shortcut to the one registered service of type T.

#include "game/frame/ITool.h"
#include "game/frame/ToolBox.h"

template <class T>
class SingletonTool : public ITool {
public:
    // The registered T, fetched from the ToolBox on first use and cached from then on. Throws
    // like ToolBox::Get when no T is registered (and then caches nothing).
    static T* Instance() {
        if (!_instance) {
            _instance = ToolBox::Get<T>();
            ToolBox::TrackCache(&ClearCache);
        }
        return _instance;
    }

    // The registered T, or nullptr when none is (actors in a test scene without the service).
    // Cached like Instance() once found, so that per-frame callers pay no look-up.
    static T* TryInstance() {
        if (!_instance) {
            _instance = ToolBox::TryGet<T>();
            if (_instance) ToolBox::TrackCache(&ClearCache);
        }
        return _instance;
    }

    // Whether some caller has fetched Instance() already; the registry is not consulted.
    static bool IsAvailable() { return _instance != nullptr; }

private:
    static void ClearCache() { _instance = nullptr; }
    static inline T* _instance = nullptr;
};
