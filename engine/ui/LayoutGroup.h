#pragma once
// The base of the layout groups: the padding inside the group's rectangle, where the children sit
// when they take less room than there is, and the children it places (active, with a
// RectTransform, not ignoring layout). Positions are set from the group's top-left corner: a
// placed child is anchored to its parent's top-left corner.

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    void Awake() override;
    const FieldTable& Fields() const override;

protected:
    std::vector<RectTransform*> RectChildren() const;
    float PaddingAlong(int axis) const { return axis == 0 ? _padding.Horizontal() : _padding.Vertical(); }
    // 0, 0.5 or 1 of the free room before the children: from the left, or from the top.
    float AlignmentOnAxis(int axis) const;
    // Where content of that size (without padding) starts, from the left or the top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    Vector2 OwnSize() const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};
