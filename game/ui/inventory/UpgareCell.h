#pragma once
// A cell of an upgrade list with its own recipe row and button. Kept for layouts that have one;
// the item information window builds its list from plain item slots instead.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class ItemSlotUI;
class Transform;

class UpgareCell final : public Component {
public:
    // "itemSlotUi", "recipeHolder", "upgradeBtn": paths below the cell.
    const FieldTable& Fields() const override;

    Ref<ItemSlotUI> itemSlotUi;
    Ref<Transform> recipeHolder;
    Ref<Button> upgradeBtn;
};
