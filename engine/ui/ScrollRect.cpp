/*
 * Scrolls a content element behind a viewport by rewriting its anchored position. Dragging and the
 * wheel move it directly, while LateUpdate runs Advance, which glides it on, springs it back and
 * measures the drag speed. All of them use CalculateOffset to learn how far the content is from
 * its limits, and SetContentAnchoredPosition to apply the move and raise the event. OnBeginDrag
 * must come before OnDrag, which works from the start positions it records. The velocity links the
 * phases: it is measured during a drag and used up after it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a pull past its end: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return overStretching;
    // The result stays below the view size however far the pull goes. A pull of 100 in a view of
    // 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target, as camera and scroll motions use.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below valid when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target, from either side; the motion then ends
    // exactly there with no velocity instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}
}  // namespace

RectTransform& ScrollRect::Viewport() const {
    // Without a viewport of its own the scroll view's rectangle serves as one.
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return RectTransform::Of(gameObject());
}

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

Vector2 ScrollRect::UnitScale() const {
    const RectTransform* content = _content.Get();
    const RectTransform* parent = content ? content->ParentRect() : nullptr;
    // Pixels per unit of the content's parent, the unit its anchoredPosition is in. Pointer
    // distances and bounds are divided by it, so 0 is replaced by 1.
    Vector2 scale = parent ? parent->ScreenScale() : Vector2{1, 1};
    if (scale.x == 0) scale.x = 1;
    if (scale.y == 0) scale.y = 1;
    return scale;
}

void ScrollRect::GetBounds(Bounds2& view, Bounds2& content) const {
    // The content must be set, as it is used below without a check. Both boxes end up in the
    // content parent's units, so their differences can be added straight to anchoredPosition.
    const Vector2 scale = UnitScale();
    const Rect v = Viewport().ScreenRect();
    view = {{v.x / scale.x, v.y / scale.y}, {(v.x + v.width) / scale.x, (v.y + v.height) / scale.y}};
    const Rect c = _content->ScreenRect();
    content = {{c.x / scale.x, c.y / scale.y}, {(c.x + c.width) / scale.x, (c.y + c.height) / scale.y}};
    // Content smaller than the viewport scrolls as if it filled it, around its pivot.
    const Vector2 pivot = _content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.Size(), axis) - At(content.Size(), axis);
        if (excess <= 0) continue;
        const float p = At(pivot, axis);
        // The pivot decides which side grows. Content 100 high in a view of 300 with pivot 1
        // extends 200 downwards, so it rests at the top.
        At(content.min, axis) -= excess * p;
        At(content.max, axis) += excess * (1 - p);
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    Bounds2 view, content;
    GetBounds(view, content);
    // Tests the content as if it had already moved by delta; the result is the correction to add
    // to that move. With the view from 0 to 300 and content from -50 to 400, a move of 80 puts the
    // left edge at 30 and gives -30.
    const Vector2 min = content.min + delta, max = content.max + delta;
    if (_horizontal) {
        // One correction per axis is enough: GetBounds makes the content at least as large as the
        // view, so there cannot be a gap at both ends.
        if (min.x > view.min.x) offset.x = view.min.x - min.x;
        else if (max.x < view.max.x) offset.x = view.max.x - max.x;
    }
    if (_vertical) {
        if (max.y < view.max.y) offset.y = view.max.y - max.y;
        else if (min.y > view.min.y) offset.y = view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 now = content->AnchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!_horizontal) position.x = now.x;
    if (!_vertical) position.y = now.y;
    // Listeners hear only of real moves, and after the content has been placed.
    if (position == now) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::Normalized(int axis) const {
    if (!_content) return 0;
    Bounds2 view, content;
    GetBounds(view, content);
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // With nothing to scroll the division would fail, so the answer is one of the two ends.
    if (hidden <= 0.001f) return At(view.min, axis) > At(content.min, axis) ? 1.f : 0.f;
    // With the view from 0 to 300 and content from -150 to 450, 300 are hidden and the position is
    // 150 / 300 = 0.5. Content pulled past an end gives values outside 0 to 1.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Bounds2 view, bounds;
    GetBounds(view, bounds);
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // The inverse of Normalized: with 300 hidden and the view starting at 0, 0.25 wants the
    // content to start at -75. The value is not limited to 0 to 1, and the axis need not be
    // enabled for dragging.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float target = At(position, axis) + wantedMin - At(bounds.min, axis);
    if (std::fabs(At(position, axis) - target) <= 0.01f) return;
    At(position, axis) = target;
    content->SetAnchoredPosition(position);
    // Stops any glide on this axis, which would otherwise carry the content away from the
    // requested place.
    At(_velocity, axis) = 0;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis that moves raises its own event, so one call can raise two.
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

// Unscaled time keeps the scrolling alive while the game's time is slowed or stopped.
void ScrollRect::LateUpdate() { Advance(Time::UnscaledDeltaTime()); }

void ScrollRect::Advance(float elapsed) {
    RectTransform* content = _content.Get();
    // The drag speed below is divided by elapsed, so a frame without time is skipped.
    if (!content || elapsed <= 0) return;
    // With no move added, this is how far the content lies beyond its limits now.
    const Vector2 offset = CalculateOffset({});
    // During a drag the pointer alone places the content; spring and glide wait for its end.
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            const bool enabled = axis == 0 ? _horizontal : _vertical;
            if (!enabled) {
                At(_velocity, axis) = 0;
                continue;
            }
            // Chosen per axis: one can spring back while the other still glides.
            if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(_velocity, axis);
                const float from = At(content->AnchoredPosition(), axis);
                At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, _elasticity, elapsed);
                // Slow remainders are cut to 0 so that the motion comes to rest.
                if (std::fabs(speed) < 1) speed = 0;
                At(_velocity, axis) = speed;
            } else if (_inertia) {
                // The rate is the share of velocity left after one second, and the power makes it
                // independent of the frame rate: 0.25 leaves half after half a second.
                At(_velocity, axis) *= std::pow(_decelerationRate, elapsed);
                if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                At(position, axis) += At(_velocity, axis) * elapsed;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        // Clamped content is corrected after both axes have moved, so it never shows a position
        // past its end.
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia) {
        const Vector2 measured = (content->AnchoredPosition() - _previousPosition) / elapsed;
        // Blends in the speed measured since the last call, so one jerky frame does not set the
        // glide. At 0.02 s the share is 0.2: from 0, a measured 500 gives 100.
        _velocity = Vector2::Lerp(_velocity, measured, elapsed * 10);
    }
    // Recorded last and in every phase, so the first measurement of a drag covers one step only.
    _previousPosition = content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    // Without this, a drag cut short by disabling would still count as running afterwards and hold
    // back spring and glide.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops a glide at once, before any drag has begun.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !_content) return;
    _pointerStart = eventData.position;
    // OnDrag adds the whole pointer path to this position instead of summing steps, so errors do
    // not build up and the content stays with the pointer.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // The flag is tested because disabling clears it in mid-drag; later moves are then ignored.
    if (!_dragging || !_content || eventData.button != PointerEventData::InputButton::Left) return;
    const Vector2 scale = UnitScale();
    const Vector2 moved = eventData.position - _pointerStart;
    Vector2 position = _contentStartPosition + Vector2{moved.x / scale.x, moved.y / scale.y};
    // CalculateOffset measures from where the content is now, so it is given the difference and
    // not the position itself.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Bounds2 view, content;
        GetBounds(view, content);
        // The offset has just brought the content back to its limit; this lets it out again by a
        // damped part. Pulled 100 too far in a view of 200, it shows about 43.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept for Advance, which turns it into the glide.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!_content) return;
    Vector2 delta = eventData.scrollDelta;
    // A wheel step away from the user shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        // When only one axis scrolls, the stronger wheel direction drives it, so a sideways wheel
        // also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may pass its end here; Advance then springs it back.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

const FieldTable& ScrollRect::Fields() const {
    static constexpr const char* movements[] = {"Unrestricted", "Elastic", "Clamped"};
    // content and viewport refer to other elements, so they are read by UiFields::ReadRect and not
    // as plain values.
    static const FieldTable table{Field::With<&ScrollRect::_content, UiFields::ReadRect>("content", FieldKind::Path),
                                  Field::With<&ScrollRect::_viewport, UiFields::ReadRect>("viewport", FieldKind::Path),
                                  Field::Of<&ScrollRect::_horizontal>("horizontal"),
                                  Field::Of<&ScrollRect::_vertical>("vertical"),
                                  Field::Of<&ScrollRect::_movementType>("movementType", movements),
                                  Field::Of<&ScrollRect::_elasticity>("elasticity"),
                                  Field::Of<&ScrollRect::_inertia>("inertia"),
                                  Field::Of<&ScrollRect::_decelerationRate>("decelerationRate"),
                                  Field::Of<&ScrollRect::_scrollSensitivity>("scrollSensitivity")};
    return table;
}
