#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->_interactable) return false;
    }
    return true;
}

void CanvasGroup::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    if (float alpha = _alpha; Fields::Read(fields, "alpha", alpha)) SetAlpha(alpha);
    Fields::Read(fields, "interactable", _interactable);
    Fields::Read(fields, "blocksRaycasts", _blocksRaycasts);
}
