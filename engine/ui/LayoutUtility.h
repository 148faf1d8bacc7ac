#pragma once
// The sizes an element asks for, gathered from the ILayoutElement components of its object: the
// highest priority with an opinion wins, ties take the largest value; no opinion reads as 0 for
// minimum and preferred sizes and 0 for flexible ones. A preferred size is never below the minimum.

#include "engine/ui/RectTransform.h"

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
// Whether a layout group should leave the element alone (a LayoutElement with ignoreLayout).
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility
