/*
 * Finds the group a sprite belongs to and exposes the group's layer and order as fields.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"

// Each group draws its own number from DrawOrder when constructed.
SortingGroup::SortingGroup() : _sequence(DrawOrder::NextSequence()) {}

const SortingGroup* SortingGroup::Of(const SpriteRenderer& renderer) {
    // The search starts at the sprite's own object, and the nearest enabled group wins; a disabled
    // one is passed over.
    for (const Transform* t = &renderer.transform(); t; t = t->Parent())
        if (const SortingGroup* group = t->gameObject().GetComponent<SortingGroup>(); group && group->Enabled()) return group;
    return nullptr;
}

const FieldTable& SortingGroup::Fields() const {
    static const FieldTable table{Field::Of<&SortingGroup::_sortingLayer>("sortingLayer"),
                                  Field::Of<&SortingGroup::_sortingOrder>("sortingOrder")};
    return table;
}
