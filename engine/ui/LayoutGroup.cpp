/*
 * Supplies what the concrete layout groups share: collecting the children to place, working out
 * where content starts along an axis, and writing a child's position and size. Axis 0 is
 * horizontal and any other value vertical. A group takes its children from RectChildren, asks
 * StartOffset for the first position, and hands each result to SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/LayoutUtility.h"

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        GameObject& object = child->gameObject();
        // ActiveSelf looks at the child's own flag only. A destroyed child is left out even while
        // its parent still lists it.
        if (!object.ActiveSelf() || object.IsDestroyed()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || LayoutUtility::IgnoresLayout(*rect)) continue;
        children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignment(_childAlignment);
}

Vector2 LayoutGroup::OwnSize() const { return RectTransform::Of(gameObject()).Size(); }

// In a group 200 wide with padding 10 left and 20 right, content of 100 needs 130 and leaves 70;
// centred (0.5) it starts at 10 + 35 = 45. Content that is too large makes the surplus negative,
// so centred content sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = axis == 0 ? OwnSize().x : OwnSize().y;
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // This also moves the child's anchors on that axis to the left or top edge, replacing the ones
    // it had.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Keeps the child's size by passing sizeDelta on. That equals the real size only when the
    // anchors coincide on this axis, as they do once a child has been placed.
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.SizeDelta().x : child.SizeDelta().y);
}

namespace {
// [left, right, top, bottom], or an object with those names.
void ReadPadding(const Field& field, const nlohmann::json& value, RectOffset& padding, TemplateReader&) {
    // An array of any other length ends in the error below.
    if (value.is_array() && value.size() == 4) {
        padding = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
    } else if (value.is_object()) {
        Fields::Read(value, "left", padding.left);
        Fields::Read(value, "right", padding.right);
        Fields::Read(value, "top", padding.top);
        Fields::Read(value, "bottom", padding.bottom);
    } else {
        throw field.Error("expected [left, right, top, bottom]");
    }
}
}  // namespace

const FieldTable& LayoutGroup::Fields() const {
    static const FieldTable table{Field::With<&LayoutGroup::_padding, ReadPadding>("padding", FieldKind::Insets),
                                  Field::Of<&LayoutGroup::_childAlignment>("childAlignment", TextAnchorNames)};
    return table;
}
