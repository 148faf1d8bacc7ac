#pragma once
// Keyboard and game-pad focus among the controls of one part of the user interface (a window):
// no control declares where the focus goes next, the layout decides. A step in a direction goes to
// the nearest control whose centre lies that way (distance along the step plus twice the distance
// across it, so the control straight ahead beats a closer one off to the side); when none lies that
// way the focus stays where it is (no wrapping). Controls that are inactive, disabled or not
// interactable (their own flag or a canvas group above) are never focused.
//
// A focused horizontal slider takes left and right for its value (a vertical one up and down),
// in tenths of its range or whole steps. A control inside a scroll view is scrolled into sight
// when it gets the focus.

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/FocusDirection.h"
#include "engine/ui/Selectable.h"

class RectTransform;
class Transform;

class FocusNavigator {
public:
    // The controls under `root` that can take the focus, in hierarchy order.
    static std::vector<Selectable*> Candidates(Transform& root);
    // The candidate nearest to `from` in `direction`, or null when none lies that way.
    static Selectable* Nearest(const Selectable& from, FocusDirection direction, std::span<Selectable* const> candidates);
    // Where the focus starts: the candidate highest on the screen, the leftmost of a row.
    static Selectable* First(std::span<Selectable* const> candidates);

    // The part of the interface the focus moves in; a new root forgets the focus.
    void SetRoot(Transform* root);
    Transform* Root() const { return _root.Get(); }

    // The focused control while it can still take the focus, else null.
    Selectable* Focused() const;
    // Focuses `control` (null clears) and scrolls it into sight.
    void Focus(Selectable* control);
    void Clear() { _focused = {}; }

    // One step: without a focus the first candidate takes it; a focused slider changes its value
    // along its own axis; otherwise the focus goes to the nearest control that way. Returns whether
    // anything changed.
    bool Move(FocusDirection direction);
    // Clicks the focused button or flips the focused toggle; false when there is nothing to click.
    bool Accept();

    // Lays `frame` over the focused control (same screen rectangle plus `margin` pixels on each
    // side) and shows it, or hides it when nothing is focused. The frame's parent must not be
    // scaled differently from the canvas.
    void PlaceFrame(RectTransform& frame, float margin = 4) const;

private:
    static bool CanFocus(const Selectable& control);
    static bool StepSlider(Selectable& control, FocusDirection direction);
    static void ScrollIntoView(Selectable& control);

    Ref<Transform> _root;
    Ref<Selectable> _focused;
};
