#pragma once
// One slot of the HUD's quick bar: the item at one quick-switch position, shown like an
// inventory slot without a remove button or colouring. Its button (when given) toggles the
// item's equipped flag, as the slot's number key does.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class Image;
class Item;
class Text;

class SwitchListSlot final : public Component {
public:
    void Awake() override;

    Item* GetItem() const;
    void SetItem(Item* item);
    // Toggles the equipped flag of an item that can be equipped.
    void Equip();

    Image* IconImage() const;
    Text* StackLabel() const;
    GameObject* EquippedImage() const;
    Button* Btn() const;

    // "iconImage", "stackLabel", "equippedImage", "btn": paths below the slot; each may be left out.
    const FieldTable& Fields() const override;

private:
    Ref<Item> _item;
    Ref<Image> iconImage;
    Ref<Text> stackLabel;
    Ref<GameObject> equippedImage;
    Ref<Button> btn;
};
