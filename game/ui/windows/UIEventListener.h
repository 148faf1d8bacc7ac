#pragma once
// The window manager, a service of the tool box. Windows are registered once by their WindowId
// and opened by id with an optional argument that the window reads back when shown. The open
// windows form a stack, the queue (its last entry is the top): opening a window hides the one
// below it when that one was opened with hideInStack, the screen dimmer sits right behind the top
// window, and when the top window closes the one below it is shown again with its own argument.
// While a window is shown the game is paused.
//
// The windows live in the scene's window layer; its SceneContext hands them over when either of
// the two comes up (the services are built before the scene's user interface). An id whose window
// this build does not have is registered as missing: opening it is ignored, IsRegistered is false.

#include <any>
#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowId.h"

class AllStatsUI;
class BlackQuad;
class GameObject;
class SceneContext;

class UIEventListener final : public SingletonTool<UIEventListener>,
                              public EventListener<Events::ShowWindow>,
                              public EventListener<Events::HideWindow> {
public:
    // Opens a window: the open handler on the one instance (nothing without one).
    static void ShowWindow(WindowId id, std::any argument = {}, bool hideInStack = true);
    // A window is registered under `id` and its object is active.
    static bool HasOpenedWindow(WindowId id);
    // A window of this build is registered under `id` (opening it does something). Screens ask
    // before they show a button that opens it.
    static bool IsRegistered(WindowId id);

    // Registers the windows of the scene context when one is in the scene already.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes the dimmer, the HUD and the windows of the scene's window layer, in the fixed order
    // of registration, and reports the ids of this build left without a window ("bad windows: ").
    void Register(SceneContext& context);

    // Empties the queue, hides every registered window with OnlyHide and hides the dimmer.
    void HideAll();
    // Drops every queue entry of `id`, hiding nothing.
    void RemoveId(WindowId id);
    // Shows each window outside the queue (clearing its hideOnStart).
    void Show(std::span<const WindowId> ids);
    // Registers (or replaces) `window` under `id` and activates its object; a null window is
    // registered as missing and nothing is activated.
    void AddWindow(WindowId id, Window* window);

    // The open handler and the close handler.
    void OnEvent(Events::ShowWindow e) override;
    void OnEvent(Events::HideWindow e) override;

    // The open windows, the top last.
    const std::vector<Events::ShowWindow>& Queue() const { return _queue; }
    // The window of the top entry, or null with an empty queue.
    Window* TopWindow() const;
    // The window registered under `id`, or null (missing, destroyed, never registered).
    Window* GetWindow(WindowId id) const;
    // Every id with a registration, missing ones included, in id order.
    std::vector<WindowId> RegisteredIds() const;

    // The window of `id` as a T: null when there is none; a window of another class throws
    // std::bad_cast.
    template <class T>
    T* WindowAs(WindowId id) const {
        Window* window = GetWindow(id);
        if (!window) return nullptr;
        return &dynamic_cast<T&>(*window);
    }
    AllStatsUI* StatsUI() const;
    ::BlackQuad* BlackQuad() const;
    GameObject* Hud() const;

private:
    // Places the dimmer right behind `window` and shows it.
    void PutDimmerBehind(Window& window);

    std::map<WindowId, Ref<Window>> _windows;
    std::vector<Events::ShowWindow> _queue;
    Ref<::BlackQuad> _blackQuad;
    Ref<GameObject> _hud;
    std::array<Connection, 2> _eventConnections;  // show and hide, while enabled
};
