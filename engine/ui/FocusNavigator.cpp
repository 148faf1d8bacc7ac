/*
 * Moves a keyboard or game-pad focus between controls by comparing their rectangles on the screen.
 * Move gives a focused slider the first chance to use the step; otherwise it gathers the
 * candidates afresh, picks one with Nearest or First and hands it to Focus, which also scrolls it
 * into view. Only the root and the focused control are kept between calls, both as Refs, and
 * Focused checks them again each time, so a control that was disabled or moved away is not acted
 * on.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {
Rect ScreenRectOf(const Component& control) { return RectTransform::Of(control.gameObject()).ScreenRect(); }

bool Horizontal(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
}
}  // namespace

// A selectable answers for its own interactability; any other component must handle clicks and be
// allowed by the canvas groups.
bool FocusNavigator::CanFocus(const Component& control) {
    if (control.IsDestroyed() || !control.Enabled() || !control.gameObject().ActiveInHierarchy()) return false;
    if (const auto* selectable = dynamic_cast<const Selectable*>(&control)) {
        if (!selectable->IsInteractable()) return false;
    } else if (!dynamic_cast<const IPointerClickHandler*>(&control) || !CanvasGroup::AllowsInteraction(control.gameObject())) {
        return false;
    }
    // A control without area has no place on the screen to step to or to frame.
    const Rect rect = ScreenRectOf(control);
    return rect.width > 0 && rect.height > 0;
}

std::vector<Component*> FocusNavigator::Candidates(Transform& root) {
    std::vector<Component*> all;
    root.gameObject().GetComponentsInChildren(all);
    std::vector<Component*> controls;
    for (Component* component : all) {
        // Filtered before the one-per-object rule, so a disabled component does not hide a usable
        // one on the same object.
        if (!CanFocus(*component)) continue;
        // One control per object: a button's own click handler is the button.
        if (!controls.empty() && &controls.back()->gameObject() == &component->gameObject()) {
            // Comparing with the last entry alone relies on the components of one object following
            // each other in the list. A selectable replaces a plain click handler found before it.
            if (dynamic_cast<Selectable*>(component) && !dynamic_cast<Selectable*>(controls.back())) controls.back() = component;
            continue;
        }
        controls.push_back(component);
    }
    return controls;
}

Component* FocusNavigator::Nearest(const Component& from, FocusDirection direction, std::span<Component* const> candidates) {
    const Vector2 origin = ScreenRectOf(from).Center();
    const Vector2 step = FocusStep(direction);
    Component* bestInCone = nullptr;
    Component* bestAside = nullptr;
    float coneScore = 0, asideScore = 0;
    for (Component* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 delta = ScreenRectOf(*candidate).Center() - origin;
        // The part of the offset that lies along the step; negative means behind.
        const float along = delta.x * step.x + delta.y * step.y;
        // Half a pixel of slack: controls of one row or column are not "that way" of each other.
        if (along <= 0.5f) continue;
        // The distance off the line of the step. Going right, an offset of (100, 40) has 100 along
        // and 40 across and lies in the cone; (30, 60) has 30 along and 60 across and falls to the
        // branch for controls further aside, with a score of 150.
        const float across = std::abs(delta.x * step.y - delta.y * step.x);
        if (across < along) {
            // Within 45 degrees of the step: the nearest one.
            const float score = delta.SqrMagnitude();
            if (!bestInCone || score < coneScore) {
                bestInCone = candidate;
                coneScore = score;
            }
        } else {
            // Further aside: only when nothing lies ahead, the one least off the line.
            const float score = along + 2 * across;
            if (!bestAside || score < asideScore) {
                bestAside = candidate;
                asideScore = score;
            }
        }
    }
    return bestInCone ? bestInCone : bestAside;
}

Component* FocusNavigator::First(std::span<Component* const> candidates, Vector2 corner) {
    Component* first = nullptr;
    float firstDistance = 0;
    for (Component* candidate : candidates) {
        const Rect rect = ScreenRectOf(*candidate);
        // Clamping the corner into the rectangle gives its closest point, or the corner itself
        // when it lies inside. For a corner at (0, 600) and a control spanning x 20 to 120 and y
        // 500 to 540 that is (20, 540), a squared distance of 4000.
        const Vector2 nearest{std::clamp(corner.x, rect.x, rect.x + rect.width), std::clamp(corner.y, rect.y, rect.y + rect.height)};
        const float distance = (nearest - corner).SqrMagnitude();
        if (!first || distance < firstDistance) {
            first = candidate;
            firstDistance = distance;
        }
    }
    return first;
}

void FocusNavigator::SetRoot(Transform* root) {
    // Setting the same root again keeps the focus, so callers may repeat it freely.
    if (root == _root.Get()) return;
    _root = Ref<Transform>(root);
    _focused = {};
}

// Does not clear the stored control when it fails the checks, so a control that is disabled for a
// while has the focus again once it is enabled, unless another took it.
Component* FocusNavigator::Focused() const {
    Component* focused = _focused.Get();
    Transform* root = _root.Get();
    if (!focused || !root || !CanFocus(*focused) || !focused->transform().IsChildOf(root)) return nullptr;
    return focused;
}

void FocusNavigator::Focus(Component* control) {
    _focused = Ref<Component>(control);
    if (control) ScrollIntoView(*control);
}

bool FocusNavigator::Move(FocusDirection direction) {
    Transform* root = _root.Get();
    if (!root) return false;
    Component* focused = Focused();
    // Must come before the search: along its own axis a slider uses up the step, and the focus
    // leaves it only across that axis.
    if (focused && StepSlider(*focused, direction)) return true;
    const std::vector<Component*> candidates = Candidates(*root);
    Component* next = nullptr;
    if (focused) next = Nearest(*focused, direction, candidates);
    else {
        // Reading order starts at the top-left of the window.
        const RectTransform* area = root->gameObject().GetComponent<RectTransform>();
        const Rect rect = area ? area->ScreenRect() : Rect{};
        // Screen y points up, so the top edge is y plus the height. The direction plays no part in
        // this first placement.
        next = First(candidates, {rect.x, rect.y + rect.height});
    }
    if (!next) return false;
    Focus(next);
    return true;
}

bool FocusNavigator::Accept() {
    Component* focused = Focused();
    if (!focused) return false;
    // Buttons go through their own Press, and its result is passed on; other controls get a
    // made-up click event.
    if (auto* button = dynamic_cast<Button*>(focused)) return button->Press();
    auto* clickable = dynamic_cast<IPointerClickHandler*>(focused);
    if (!clickable) return false;
    // A click in the middle of the control, as the left mouse button gives it.
    PointerEventData click;
    // Press and release share one point, so the event shows no movement between them.
    click.position = click.pressPosition = ScreenRectOf(*focused).Center();
    click.eligibleForClick = true;
    click.clickCount = 1;
    click.pointerPress = click.rawPointerPress = click.pointerEnter = Ref<GameObject>(&focused->gameObject());
    clickable->OnPointerClick(click);
    return true;
}

bool FocusNavigator::StepSlider(Component& control, FocusDirection direction) {
    auto* slider = dynamic_cast<Slider*>(&control);
    if (!slider) return false;
    const Slider::Direction axis = slider->GetDirection();
    const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
    // A step across the slider's axis is refused, which lets Move look for a neighbour instead.
    if (sideways != Horizontal(axis)) return false;
    const bool towardsMax = direction == FocusDirection::Right || direction == FocusDirection::Up;
    const bool reversed = axis == Slider::Direction::RightToLeft || axis == Slider::Direction::TopToBottom;
    const float range = slider->MaxValue() - slider->MinValue();
    // A range of 0 to 50 moves by 5 a step, or by 1 with whole numbers.
    const float amount = slider->WholeNumbers() ? 1.f : range / 10;
    const float before = slider->Value();
    // A reversed slider flips the sign: on a right-to-left one, Right lowers the value.
    slider->SetValue(before + (towardsMax != reversed ? amount : -amount));
    // At its end the slider keeps the key: the focus does not jump out of it sideways.
    return true;
}

void FocusNavigator::ScrollIntoView(Component& control) {
    ScrollRect* scroll = control.GetComponentInParent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    // A control of the scroll view that is not part of its content, such as a scroll bar, would
    // not come into sight by moving the content.
    if (!content || !control.transform().IsChildOf(&content->transform())) return;
    const Rect view = scroll->Viewport().ScreenRect();
    const Rect rect = ScreenRectOf(control);
    // How far the content must move (screen pixels) to bring the control's edges inside the view.
    auto shift = [](float low, float high, float viewLow, float viewHigh) {
        if (high - low > viewHigh - viewLow) return viewHigh - high;  // taller than the view: its top edge
        // For a view from 100 to 400, a control at 420 to 460 needs a shift of -60, and one at 60
        // to 90 a shift of 40.
        if (high > viewHigh) return viewHigh - high;
        if (low < viewLow) return viewLow - low;
        return 0.f;
    };
    Vector2 delta;
    if (scroll->Horizontal()) delta.x = shift(rect.x, rect.x + rect.width, view.x, view.x + view.width);
    if (scroll->Vertical()) delta.y = shift(rect.y, rect.y + rect.height, view.y, view.y + view.height);
    if (delta.x == 0 && delta.y == 0) return;
    const Vector2 scale = content->ScreenScale();
    // The shift is in screen pixels and the position in units, so it is divided by the scale: 40
    // pixels at a scale of 2 are 20 units. A zero scale cannot be divided by.
    if (scale.x == 0 || scale.y == 0) return;
    // Stops any scrolling still under way, which could carry the content off again.
    scroll->StopMovement();
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{delta.x / scale.x, delta.y / scale.y});
}

void FocusNavigator::PlaceFrame(RectTransform& frame, float margin) const {
    Component* focused = Focused();
    frame.gameObject().SetActive(focused != nullptr);
    if (!focused) return;
    const Rect rect = ScreenRectOf(*focused);
    // With both anchors on one point the size delta is the frame's full size, independent of its
    // parent's.
    frame.SetAnchorMin({0.5f, 0.5f});
    frame.SetAnchorMax({0.5f, 0.5f});
    frame.SetPivot({0.5f, 0.5f});
    const Vector2 scale = frame.ScreenScale();
    if (scale.x == 0 || scale.y == 0) return;
    // A control 200 pixels wide with a margin of 4 at a scale of 2 gives 208 / 2 = 104 units.
    frame.SetSizeDelta({(rect.width + 2 * margin) / scale.x, (rect.height + 2 * margin) / scale.y});
    frame.SetScreenPosition(rect.Center());
}
