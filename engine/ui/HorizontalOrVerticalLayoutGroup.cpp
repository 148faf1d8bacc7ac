/*
 * Sizes and places children one axis at a time, with the same code for rows and columns.
 * GetChildSizes gives each child's minimum, preferred and flexible size, and Calc combines them
 * into the group's own. SetChildrenAlongAxis uses those totals along the line to share out the
 * room the group really has; across the line it treats each child by itself. Nothing is cached
 * between calls, so each pass sees the children's current sizes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/ui/LayoutUtility.h"

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    const auto a = static_cast<RectTransform::Axis>(axis);
    ChildSizes sizes;
    if (control) {
        sizes.min = LayoutUtility::GetMinSize(child, a);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, a);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, a);
    } else {
        // A child whose size isn't controlled has one fixed size, so its minimum and preferred
        // sizes are equal and it can't be squeezed.
        sizes.min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    }
    // Raises the flexible size to at least 1, so a child that already asks for 3 keeps its larger
    // share.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    const float padding = PaddingAlong(axis);
    Totals totals{padding, padding, 0};
    // True when the axis runs at right angles to the line: the width of a column or the height of
    // a row.
    const bool acrossLine = _vertical != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (acrossLine) {
            totals.min = std::max(sizes.min + padding, totals.min);
            totals.preferred = std::max(sizes.preferred + padding, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            // Along the line sizes add up, and the spacing after the last child is taken off
            // below. Preferred sizes 50 and 30 with spacing 10 and total padding 10 give 10 + 60 +
            // 40 - 10 = 100. Across the line the largest child decides.
            totals.min += sizes.min + _spacing;
            totals.preferred += sizes.preferred + _spacing;
            totals.flexible += sizes.flexible;
        }
    }
    if (!acrossLine && !children.empty()) {
        totals.min -= _spacing;
        totals.preferred -= _spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = axis == 0 ? OwnSize().x : OwnSize().y;
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossLine = _vertical != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    if (acrossLine) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // A flexible child may fill the inner room, others stop at their preferred size. The
            // minimum wins over the room, so a child can stick out of a group that is too small.
            const float required = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    const Totals totals = Calc(axis);
    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // If no child is flexible, the whole line is moved by the alignment. Otherwise the surplus
        // is split by flexible size: 60 left over for children of 1 and 2 gives 20 per unit, so
        // they grow by 20 and 40.
        if (totals.flexible == 0) position = StartOffset(axis, totals.preferred - PaddingAlong(axis));
        else flexibleMultiplier = surplus / totals.flexible;
    }
    float minToPreferred = 0;
    // How far every child moves from minimum to preferred size: totals of 100 and 200 in a group
    // of 150 give 0.5. Below the total minimum it is 0, and the children overflow rather than
    // shrink further. The test avoids dividing by zero.
    if (totals.min != totals.preferred) minToPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // The child keeps its size and is only aligned in its slot: a child of 40 in a slot of
            // 100 with alignment 0.5 moves by 30. The next position still advances by the whole
            // slot.
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        position += childSize + _spacing;
    }
}

const FieldTable& HorizontalOrVerticalLayoutGroup::Fields() const {
    static const FieldTable table{
        LayoutGroup::Fields(),
        {Field::Of<&HorizontalOrVerticalLayoutGroup::_spacing>("spacing"),
         Field::Of<&HorizontalOrVerticalLayoutGroup::_forceExpandWidth>("childForceExpandWidth"),
         Field::Of<&HorizontalOrVerticalLayoutGroup::_forceExpandHeight>("childForceExpandHeight"),
         Field::Of<&HorizontalOrVerticalLayoutGroup::_controlWidth>("childControlWidth"),
         Field::Of<&HorizontalOrVerticalLayoutGroup::_controlHeight>("childControlHeight")}};
    return table;
}
