#pragma once
// The base of every window: a panel over the play field that the window manager
// (UIEventListener) opens by its WindowId and stacks with the others. While a window is shown the
// game is paused (Game::SetPause); hiding any window resumes it.
//
// Subclasses override the hooks and call the base version: Awake wires the first
// WindowHideOnClick button found on the window (or below it) to Hide; Start hides the window
// before its first frame when hideOnStart is set (and it was not shown before that frame came).

#include <any>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/Events.h"

class Button;

namespace WindowDetail {
template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<Ref<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
}  // namespace WindowDetail

class Window : public Component {
public:
    // The request that last opened the window; the manager writes it just before it calls Show.
    Events::ShowWindow param{};
    // The window hides itself before its first frame.
    bool hideOnStart = true;
    // Hide tells the manager that the window has closed (HideWindow on the event bus).
    bool triggerHideEvent = true;

    void Awake() override;
    void Start() override;

    // Pauses the game and activates the window's object.
    virtual void Show();
    // OnlyHide, then TriggerHideEvent.
    virtual void Hide();
    // Resumes the game and deactivates the window's object; the manager is not told.
    void OnlyHide();
    // Publishes HideWindow when triggerHideEvent is set.
    void TriggerHideEvent();

    // What the desktop keys do while this window is the top of the queue. Escape: what the
    // window's close button does (Hide by default). Enter: the window's "yes"; returns false
    // when the window has none.
    virtual void Close() { Hide(); }
    virtual bool Confirm() { return false; }

    // The argument of the request that opened the window, as a T. Pointer-like types (a pointer,
    // a Ref) read as null when there is no argument; any other T without an argument, or an
    // argument of another type, throws std::bad_any_cast.
    template <class T>
    T GetArgument() const {
        if constexpr (WindowDetail::IsNullable<T>::value)
            if (!param.Argument.has_value()) return T{};
        return std::any_cast<T>(param.Argument);
    }

    // "hideOnStart", "triggerHideEvent".
    const FieldTable& Fields() const override;

protected:
    // Calls this window's (virtual) Hide while the window exists.
    std::function<void()> HideAction();
    // Replaces every click listener of `button` with: this window's Hide, then `call` when given.
    // Hiding first takes the window out of the queue before the caller's action runs, so a window
    // that the action opens stacks on the one that came back.
    void WireHideThen(Button* button, std::function<void()> call);

private:
    bool _shownBeforeStart = false;
};
