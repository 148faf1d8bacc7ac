#pragma once
// Keyboard and game-pad focus among the controls of one part of the user interface (a window):
// no control declares where the focus goes next, the layout decides. A step in a direction goes to
// the nearest control whose centre lies within 45 degrees of it; when none does, to the one whose
// centre lies that way and least off the line (distance along the step plus twice the distance
// across it). When no control lies that way the focus stays where it is (no wrapping). The controls are the selectables (buttons,
// toggles, sliders) and every other component that takes a click (a slot that handles the
// pointer itself); one per object. Controls that are inactive, disabled or not interactable (their
// own flag or a canvas group above) are never focused.
//
// A focused horizontal slider takes left and right for its value (a vertical one up and down),
// in tenths of its range or whole steps. A control inside a scroll view is scrolled into sight
// when it gets the focus.

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/FocusDirection.h"

class Component;
class RectTransform;
class Transform;

class FocusNavigator {
public:
    // The controls under `root` that can take the focus, in hierarchy order.
    static std::vector<Component*> Candidates(Transform& root);
    // The candidate nearest to `from` in `direction`, or null when none lies that way.
    static Component* Nearest(const Component& from, FocusDirection direction, std::span<Component* const> candidates);
    // Where the focus starts: the candidate nearest to `corner` (screen pixels; the window's
    // top-left corner, where reading starts).
    static Component* First(std::span<Component* const> candidates, Vector2 corner);

    // The part of the interface the focus moves in; a new root forgets the focus.
    void SetRoot(Transform* root);
    Transform* Root() const { return _root.Get(); }

    // The focused control while it can still take the focus, else null.
    Component* Focused() const;
    // Focuses `control` (null clears) and scrolls it into sight.
    void Focus(Component* control);
    void Clear() { _focused = {}; }

    // One step: without a focus the candidate nearest the root's top-left corner takes it; a focused slider changes its value
    // along its own axis; otherwise the focus goes to the nearest control that way. Returns whether
    // anything changed.
    bool Move(FocusDirection direction);
    // Clicks the focused control as the pointer would (a button, a toggle, a slot); false when
    // nothing is focused or the focused control takes no click.
    bool Accept();

    // Lays `frame` over the focused control (same screen rectangle plus `margin` pixels on each
    // side) and shows it, or hides it when nothing is focused. The frame's parent must not be
    // scaled differently from the canvas.
    void PlaceFrame(RectTransform& frame, float margin = 4) const;

private:
    static bool CanFocus(const Component& control);
    static bool StepSlider(Component& control, FocusDirection direction);
    static void ScrollIntoView(Component& control);

    Ref<Transform> _root;
    Ref<Component> _focused;
};
