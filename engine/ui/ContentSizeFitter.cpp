#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, _horizontalFit); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, _verticalFit); }

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    const auto a = static_cast<RectTransform::Axis>(axis);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, a) : LayoutUtility::GetPreferredSize(rect, a);
    rect.SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    UiFields::ReadEnum(fields, "horizontalFit", {"Unconstrained", "MinSize", "PreferredSize"}, _horizontalFit);
    UiFields::ReadEnum(fields, "verticalFit", {"Unconstrained", "MinSize", "PreferredSize"}, _verticalFit);
}
