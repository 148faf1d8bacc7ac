#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiFields.h"

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        GameObject& object = child->gameObject();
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

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = axis == 0 ? OwnSize().x : OwnSize().y;
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.SizeDelta().x : child.SizeDelta().y);
}

void LayoutGroup::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    if (auto it = fields.find("padding"); it != fields.end()) {
        // [left, right, top, bottom], or an object with those names.
        if (it->is_array() && it->size() == 4) {
            _padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        } else if (it->is_object()) {
            Fields::Read(*it, "left", _padding.left);
            Fields::Read(*it, "right", _padding.right);
            Fields::Read(*it, "top", _padding.top);
            Fields::Read(*it, "bottom", _padding.bottom);
        } else {
            throw FieldError("field \"padding\": expected [left, right, top, bottom]");
        }
    }
    std::initializer_list<std::string_view> names{TextAnchorNames[0], TextAnchorNames[1], TextAnchorNames[2],
                                                  TextAnchorNames[3], TextAnchorNames[4], TextAnchorNames[5],
                                                  TextAnchorNames[6], TextAnchorNames[7], TextAnchorNames[8]};
    UiFields::ReadEnum(fields, "childAlignment", names, _childAlignment);
}
