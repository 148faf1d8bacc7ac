/*
 * Answers what size an element asks for by querying the ILayoutElement components on its object.
 * The getters all go through Property, which picks one value by priority, and differ only in the
 * value they read. Nothing is cached, so a changed component counts at the next call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace {
// The getter chooses the size to compare. With 50 and 80 at priority 1 and 200 at priority 0 the
// result is 80: priority decides first, size only between equals.
template <class Getter>
float Property(const RectTransform& rect, Getter getter, float fallback) {
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    bool found = false;
    rect.gameObject().ForEachComponent<ILayoutElement>([&](Component& component, const ILayoutElement& element) {
        if (!component.IsActiveAndEnabled()) return;
        const float value = getter(element);
        // Skipped before its priority is looked at, so a component without an opinion cannot hide
        // one of lower priority.
        if (value < 0) return;
        const int priority = element.LayoutPriority();
        // The found flag lets the first opinion replace the fallback whatever its priority, even
        // the lowest int.
        if (!found || priority > bestPriority) {
            best = value;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    });
    return best;
}
}  // namespace

namespace LayoutUtility {
float GetMinWidth(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}
float GetPreferredWidth(const RectTransform& rect) {
    // The two are gathered separately and may come from different components, so a minimum of 120
    // with a preferred width of 80 gives 120.
    return std::max(GetMinWidth(rect), Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}
float GetFlexibleWidth(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
}
float GetMinHeight(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}
float GetPreferredHeight(const RectTransform& rect) {
    return std::max(GetMinHeight(rect), Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}
float GetFlexibleHeight(const RectTransform& rect) {
    return Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}
float GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? GetMinWidth(rect) : GetMinHeight(rect);
}
float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
bool IgnoresLayout(const RectTransform& rect) {
    // Other ILayoutElement components have no say here, and a disabled LayoutElement leaves the
    // child in the layout.
    const auto* element = rect.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}
}  // namespace LayoutUtility
