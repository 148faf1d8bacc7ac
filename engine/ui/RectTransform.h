#pragma once
// The place and size of a user-interface element, beside its object's Transform (which keeps
// the parenting, the sibling order and the scale). The rectangle is laid out inside the parent
// element's rectangle: the anchors are fractions of the parent's size (anchorMin = anchorMax for
// a fixed size, apart for stretching), anchoredPosition moves the pivot away from the anchor
// reference point, and sizeDelta is the size beyond the anchors' span. Units are canvas units;
// the canvas's scale factor turns them into screen pixels. Screen coordinates here are pixels
// with the origin at the bottom-left and y up, as the pointer reports them.
//
// Rectangles are computed from the properties whenever they are asked for, so a change shows at
// once; layout groups and fitters rewrite the properties of what they control in the canvas's
// layout pass, before drawing and before the pointer is tested.

#include <array>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameObject;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's
    // from the upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // Makes the size along one axis `size` without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` in from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the element's own units, relative to its pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    // The rectangle on screen (pixels, y up).
    Rect ScreenRect() const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right (z = 0).
    std::array<Vector3, 4> GetWorldCorners() const;
    // Screen pixels per unit of this element (the canvas scale times the transform scales).
    Vector2 ScreenScale() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in the element's own units, relative to its pivot.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    // Where the pivot is on screen; setting it moves anchoredPosition.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);

    // The nearest element above this one, or nullptr under a root canvas or without one.
    RectTransform* ParentRect() const;

    const FieldTable& Fields() const override;

private:
    // Screen point = origin + scale * local point (local relative to the pivot).
    struct Frame {
        Vector2 origin;
        Vector2 scale{1, 1};
        Rect rect;
    };
    Frame ComputeFrame() const;
    static Frame ParentFrame(const Transform& transform);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
};
