/*
 * Turns anchors, pivot, position and size into rectangles in local units and in screen pixels.
 * ComputeFrame asks ParentFrame for the frame of the nearest element above, which computes its own
 * in the same way, until a root canvas or the bare screen ends the chain. The public queries
 * derive their answers from that frame, and each call walks the chain again, so keep the result
 * when several values are needed. The setters for offsets, edges and screen position store nothing
 * of their own: they rewrite the anchors, the anchored position and the size delta.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

Vector2 RectTransform::OffsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, raising the offset from -50 to -30 gives size 80 and position 10, so the far
// corner stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)};
}

Vector2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

// The mirror of SetOffsetMin: the size grows by the change and the pivot takes its share, which
// keeps the lower-left corner still.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Rect parent = ParentFrame(transform()).rect;
    const Vector2 parentSize{parent.width, parent.height};
    // The anchors' span already provides part of the size. In a parent 400 wide, anchors at 0.25
    // and 0.75 span 200, so a size of 300 needs a delta of 100.
    At(_sizeDelta, a) = size - At(parentSize, a) * (At(_anchorMax, a) - At(_anchorMin, a));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    // With y up, top and right are the high ends of their axes, where an inset counts backwards.
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.f : 0.f;
    At(_anchorMin, axis) = anchor;
    At(_anchorMax, axis) = anchor;
    At(_sizeDelta, axis) = size;
    const float pivot = At(_pivot, axis);
    // Places the pivot so that the edge lands on the inset. From the right with inset 10, size 100
    // and pivot 0.5 this is -10 - 50 = -60, which puts the right edge at -10. The other axis is
    // untouched.
    At(_anchoredPosition, axis) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
}

RectTransform::Frame RectTransform::ParentFrame(const Transform& transform) {
    // Ancestors without a RectTransform are passed over, so their position and scale do not enter
    // the frame.
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
        if (auto* rect = t->gameObject().GetComponent<RectTransform>()) return rect->ComputeFrame();
    }
    // Outside any canvas the screen itself is the parent, one unit per pixel.
    const Vector2Int size = Screen::Size();
    Frame screen;
    screen.rect = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    return screen;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    // A root canvas covers the whole screen at its scale factor, whatever its own properties say.
    if (const auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        const Vector2Int size = Screen::Size();
        // A scale factor of 0 or less counts as 1, which keeps the divisions below valid.
        const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
        const Vector2 units{static_cast<float>(size.x) / scale, static_cast<float>(size.y) / scale};
        Frame frame;
        frame.scale = {scale, scale};
        // On a 1920 x 1080 screen at scale 2 the canvas measures 960 x 540 units; with pivot 0.5
        // its origin is pixel (960, 540) and its rectangle starts at (-480, -270).
        frame.origin = {units.x * _pivot.x * scale, units.y * _pivot.y * scale};
        frame.rect = {-_pivot.x * units.x, -_pivot.y * units.y, units.x, units.y};
        return frame;
    }
    const Frame parent = ParentFrame(transform());
    const Vector2 parentSize{parent.rect.width, parent.rect.height};
    const Vector2 span = _anchorMax - _anchorMin;
    // When the anchors span the whole parent, the delta is a margin: 400 wide with a delta of -20
    // gives 380.
    const Vector2 size{parentSize.x * span.x + _sizeDelta.x, parentSize.y * span.y + _sizeDelta.y};
    // The pivot picks the reference point between the anchors. Anchors at 0.2 and 0.6 with pivot
    // 0.5 meet at 0.4, which in a parent running from -200 to 200 is -40.
    const Vector2 anchorPoint{parent.rect.x + parentSize.x * (_anchorMin.x + span.x * _pivot.x),
                              parent.rect.y + parentSize.y * (_anchorMin.y + span.y * _pivot.y)};
    const Vector2 pivotInParent = anchorPoint + _anchoredPosition;
    const Vector3 localScale = transform().LocalScale();
    Frame frame;
    frame.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    // Uses the parent's scale alone: an element's own scale resizes it about its pivot but does
    // not move the pivot.
    frame.origin = {parent.origin.x + parent.scale.x * pivotInParent.x, parent.origin.y + parent.scale.y * pivotInParent.y};
    frame.rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return frame;
}

Rect RectTransform::GetRect() const { return ComputeFrame().rect; }

Vector2 RectTransform::Size() const {
    const Rect r = GetRect();
    return {r.width, r.height};
}

Rect RectTransform::ScreenRect() const {
    const Frame f = ComputeFrame();
    const float x0 = f.origin.x + f.scale.x * f.rect.x;
    const float x1 = f.origin.x + f.scale.x * (f.rect.x + f.rect.width);
    const float y0 = f.origin.y + f.scale.y * f.rect.y;
    const float y1 = f.origin.y + f.scale.y * (f.rect.y + f.rect.height);
    // A negative scale swaps the edges, so they are sorted to keep width and height positive.
    // Origin 100, scale -1 and a rectangle from -20 to 40 give edges 120 and 60, hence x 60 and
    // width 60.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = ScreenRect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

Vector2 RectTransform::ScreenScale() const { return ComputeFrame().scale; }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Frame f = ComputeFrame();
    // An element scaled to 0 has no inverse; dividing by 1 keeps the result finite.
    const float sx = f.scale.x != 0 ? f.scale.x : 1.f;
    const float sy = f.scale.y != 0 ? f.scale.y : 1.f;
    return {(screenPoint.x - f.origin.x) / sx, (screenPoint.y - f.origin.y) / sy};
}

Vector2 RectTransform::ScreenPosition() const { return ComputeFrame().origin; }

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const Frame parent = ParentFrame(transform());
    const Vector2 now = ComputeFrame().origin;
    const float sx = parent.scale.x != 0 ? parent.scale.x : 1.f;
    const float sy = parent.scale.y != 0 ? parent.scale.y : 1.f;
    // anchoredPosition is in the parent's units, so the pixel distance is divided by the parent's
    // scale: 30 pixels at scale 2 are 15 units.
    _anchoredPosition += Vector2{(screenPoint.x - now.x) / sx, (screenPoint.y - now.y) / sy};
}

RectTransform* RectTransform::ParentRect() const {
    // Tested before the walk, so a root canvas reports no parent even if an element lies above it,
    // in line with ComputeFrame.
    if (const auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return nullptr;
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (auto* rect = t->gameObject().GetComponent<RectTransform>()) return rect;
    return nullptr;
}

const FieldTable& RectTransform::Fields() const {
    // The two offsets are derived, not stored, so they go through their setters, which start from
    // the pivot, position and size held at that moment.
    static const FieldTable table{Field::Of<&RectTransform::_anchorMin>("anchorMin"),
                                  Field::Of<&RectTransform::_anchorMax>("anchorMax"),
                                  Field::Of<&RectTransform::_pivot>("pivot"),
                                  Field::Of<&RectTransform::_anchoredPosition>("anchoredPosition"),
                                  Field::Of<&RectTransform::_sizeDelta>("sizeDelta"),
                                  Field::Set<&RectTransform::SetOffsetMin>("offsetMin"),
                                  Field::Set<&RectTransform::SetOffsetMax>("offsetMax")};
    return table;
}
