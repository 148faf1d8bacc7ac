#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"

SortingGroup::SortingGroup() : _sequence(DrawOrder::NextSequence()) {}

const SortingGroup* SortingGroup::Of(const SpriteRenderer& renderer) {
    for (const Transform* t = &renderer.transform(); t; t = t->Parent())
        if (const SortingGroup* group = t->gameObject().GetComponent<SortingGroup>(); group && group->Enabled()) return group;
    return nullptr;
}

void SortingGroup::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    Fields::Read(fields, "sortingLayer", _sortingLayer);
    Fields::Read(fields, "sortingOrder", _sortingOrder);
}
