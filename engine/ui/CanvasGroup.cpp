/*
 * Holds the settings of a branch and answers whether a control may respond. AllowsInteraction
 * climbs from the object to the root, and one enabled group that forbids interaction decides it,
 * whatever nearer groups allow.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->_interactable) return false;
    }
    return true;
}

const FieldTable& CanvasGroup::Fields() const {
    // Alpha is bound through its setter, so values from the table are clamped too.
    static const FieldTable table{Field::Set<&CanvasGroup::SetAlpha>("alpha"),
                                  Field::Of<&CanvasGroup::_interactable>("interactable"),
                                  Field::Of<&CanvasGroup::_blocksRaycasts>("blocksRaycasts")};
    return table;
}
