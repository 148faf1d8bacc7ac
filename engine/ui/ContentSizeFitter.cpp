/*
 * Resizes the element's own rectangle along one axis at a time, to the minimum or preferred size
 * that LayoutUtility reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, _horizontalFit); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, _verticalFit); }

// `axis` is 0 for horizontal and 1 for vertical, and is cast straight to RectTransform::Axis, so
// the numbering of that enum matters here. An unconstrained axis returns before the rectangle is
// touched.
void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    const auto a = static_cast<RectTransform::Axis>(axis);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, a) : LayoutUtility::GetPreferredSize(rect, a);
    rect.SetSizeWithCurrentAnchors(a, size);
}

const FieldTable& ContentSizeFitter::Fields() const {
    static constexpr const char* fits[] = {"Unconstrained", "MinSize", "PreferredSize"};
    static const FieldTable table{Field::Of<&ContentSizeFitter::_horizontalFit>("horizontalFit", fits),
                                  Field::Of<&ContentSizeFitter::_verticalFit>("verticalFit", fits)};
    return table;
}
