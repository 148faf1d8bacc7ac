/*
 * Manages the rows of the recipe guide's panel. Awake registers the panel with the guide service
 * if that exists, and Init must run before GetSlot because it collects the rows. GetSlot then
 * switches on the rows a recipe needs, and Show and Hide work on the parent object.
 */
#include "game/ui/crafting/AttachRecipePanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/items/AttachRecipeManager.h"
#include "game/ui/crafting/RecipeSlot.h"

void AttachRecipePanel::Awake() {
    if (AttachRecipeManager* guide = AttachRecipeManager::TryInstance()) guide->SetPanel(this);
}

void AttachRecipePanel::Init() {
    // A second call keeps the rows found the first time; children added since are not picked up.
    if (_initialised) {
        Hide();
        return;
    }
    _initialised = true;
    _slots.clear();
    for (Transform* child : transform().Children())
        if (RecipeSlot* slot = child->gameObject().GetComponent<RecipeSlot>()) _slots.emplace_back(slot);
    Hide();
}

RecipeSlot& AttachRecipePanel::GetSlot(std::size_t index) {
    // A row whose object is gone counts as missing too and throws like an index past the end.
    RecipeSlot* slot = index < _slots.size() ? _slots[index].Get() : nullptr;
    if (!slot)
        throw std::out_of_range("the recipe panel has " + std::to_string(_slots.size()) + " rows, row " + std::to_string(index) +
                                " was asked for");
    slot->gameObject().SetActive(true);
    return *slot;
}

void AttachRecipePanel::Show() {
    if (Transform* parent = transform().Parent()) parent->gameObject().SetActive(true);
}

void AttachRecipePanel::Hide() {
    // Switching the rows off here lets the next recipe start clean: after one with five materials,
    // one with two activates only rows 0 and 1.
    for (const Ref<RecipeSlot>& slot : _slots)
        if (RecipeSlot* row = slot.Get()) row->gameObject().SetActive(false);
    if (Transform* parent = transform().Parent()) parent->gameObject().SetActive(false);
}

bool AttachRecipePanel::Shown() const {
    // Reads the parent's own flag, not whether the objects above it are active; a panel without a
    // parent is never shown.
    const Transform* parent = transform().Parent();
    return parent && parent->gameObject().ActiveSelf();
}

const FieldTable& AttachRecipePanel::Fields() const {
    static const FieldTable table{Field::Of<&AttachRecipePanel::closeBtn>("closeBtn"),
                                  Field::Of<&AttachRecipePanel::craftResult>("craftResult")};
    return table;
}
