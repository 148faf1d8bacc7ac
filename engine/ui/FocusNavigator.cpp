#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {
Rect ScreenRectOf(const Selectable& control) { return RectTransform::Of(control.gameObject()).ScreenRect(); }

bool Horizontal(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
}
}  // namespace

bool FocusNavigator::CanFocus(const Selectable& control) {
    if (control.IsDestroyed() || !control.Enabled() || !control.gameObject().ActiveInHierarchy()) return false;
    if (!control.IsInteractable()) return false;
    const Rect rect = ScreenRectOf(control);
    return rect.width > 0 && rect.height > 0;
}

std::vector<Selectable*> FocusNavigator::Candidates(Transform& root) {
    std::vector<Selectable*> all;
    root.gameObject().GetComponentsInChildren(all);
    std::erase_if(all, [](const Selectable* control) { return !CanFocus(*control); });
    return all;
}

Selectable* FocusNavigator::Nearest(const Selectable& from, FocusDirection direction, std::span<Selectable* const> candidates) {
    const Vector2 origin = ScreenRectOf(from).Center();
    const Vector2 step = FocusStep(direction);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 delta = ScreenRectOf(*candidate).Center() - origin;
        const float along = delta.x * step.x + delta.y * step.y;
        // Half a pixel of slack: controls of one row or column are not "that way" of each other.
        if (along <= 0.5f) continue;
        const float across = std::abs(delta.x * step.y - delta.y * step.x);
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

Selectable* FocusNavigator::First(std::span<Selectable* const> candidates) {
    Selectable* first = nullptr;
    Rect firstRect;
    for (Selectable* candidate : candidates) {
        const Rect rect = ScreenRectOf(*candidate);
        const float top = rect.y + rect.height, firstTop = firstRect.y + firstRect.height;
        // Tops within a few pixels make one row.
        const bool higher = top > firstTop + 4;
        const bool sameRowLeft = std::abs(top - firstTop) <= 4 && rect.x < firstRect.x;
        if (!first || higher || sameRowLeft) {
            first = candidate;
            firstRect = rect;
        }
    }
    return first;
}

void FocusNavigator::SetRoot(Transform* root) {
    if (root == _root.Get()) return;
    _root = Ref<Transform>(root);
    _focused = {};
}

Selectable* FocusNavigator::Focused() const {
    Selectable* focused = _focused.Get();
    Transform* root = _root.Get();
    if (!focused || !root || !CanFocus(*focused) || !focused->transform().IsChildOf(root)) return nullptr;
    return focused;
}

void FocusNavigator::Focus(Selectable* control) {
    _focused = Ref<Selectable>(control);
    if (control) ScrollIntoView(*control);
}

bool FocusNavigator::Move(FocusDirection direction) {
    Transform* root = _root.Get();
    if (!root) return false;
    Selectable* focused = Focused();
    if (focused && StepSlider(*focused, direction)) return true;
    const std::vector<Selectable*> candidates = Candidates(*root);
    Selectable* next = focused ? Nearest(*focused, direction, candidates) : First(candidates);
    if (!next) return false;
    Focus(next);
    return true;
}

bool FocusNavigator::Accept() {
    Selectable* focused = Focused();
    if (!focused) return false;
    if (auto* button = dynamic_cast<Button*>(focused)) return button->Press();
    if (auto* toggle = dynamic_cast<Toggle*>(focused)) {
        toggle->SetIsOn(!toggle->IsOn());
        return true;
    }
    return false;
}

bool FocusNavigator::StepSlider(Selectable& control, FocusDirection direction) {
    auto* slider = dynamic_cast<Slider*>(&control);
    if (!slider) return false;
    const Slider::Direction axis = slider->GetDirection();
    const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
    if (sideways != Horizontal(axis)) return false;
    const bool towardsMax = direction == FocusDirection::Right || direction == FocusDirection::Up;
    const bool reversed = axis == Slider::Direction::RightToLeft || axis == Slider::Direction::TopToBottom;
    const float range = slider->MaxValue() - slider->MinValue();
    const float amount = slider->WholeNumbers() ? 1.f : range / 10;
    const float before = slider->Value();
    slider->SetValue(before + (towardsMax != reversed ? amount : -amount));
    // At its end the slider keeps the key: the focus does not jump out of it sideways.
    return true;
}

void FocusNavigator::ScrollIntoView(Selectable& control) {
    ScrollRect* scroll = control.GetComponentInParent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content || !control.transform().IsChildOf(&content->transform())) return;
    const Rect view = scroll->Viewport().ScreenRect();
    const Rect rect = ScreenRectOf(control);
    // How far the content must move (screen pixels) to bring the control's edges inside the view.
    auto shift = [](float low, float high, float viewLow, float viewHigh) {
        if (high - low > viewHigh - viewLow) return viewHigh - high;  // taller than the view: its top edge
        if (high > viewHigh) return viewHigh - high;
        if (low < viewLow) return viewLow - low;
        return 0.f;
    };
    Vector2 delta;
    if (scroll->Horizontal()) delta.x = shift(rect.x, rect.x + rect.width, view.x, view.x + view.width);
    if (scroll->Vertical()) delta.y = shift(rect.y, rect.y + rect.height, view.y, view.y + view.height);
    if (delta.x == 0 && delta.y == 0) return;
    const Vector2 scale = content->ScreenScale();
    if (scale.x == 0 || scale.y == 0) return;
    scroll->StopMovement();
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{delta.x / scale.x, delta.y / scale.y});
}

void FocusNavigator::PlaceFrame(RectTransform& frame, float margin) const {
    Selectable* focused = Focused();
    frame.gameObject().SetActive(focused != nullptr);
    if (!focused) return;
    const Rect rect = ScreenRectOf(*focused);
    frame.SetAnchorMin({0.5f, 0.5f});
    frame.SetAnchorMax({0.5f, 0.5f});
    frame.SetPivot({0.5f, 0.5f});
    const Vector2 scale = frame.ScreenScale();
    if (scale.x == 0 || scale.y == 0) return;
    frame.SetSizeDelta({(rect.width + 2 * margin) / scale.x, (rect.height + 2 * margin) / scale.y});
    frame.SetScreenPosition(rect.Center());
}
