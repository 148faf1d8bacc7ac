#pragma once
// A slot that shows an item definition (not an inventory entry): its icon, a background and a
// count text; it tells its listeners when it is clicked.

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class Image;
class ItemData;
class Text;
struct Sprite;

class ItemSlotUI final : public Component, public IPointerClickHandler {
public:
    const ItemData* Item() const { return _itemData; }
    // Stores the definition and, when there is one, shows its icon.
    void SetItem(const ItemData* itemData);
    void SetIcon(const Sprite* sprite);
    void SetCount(const std::string& text);
    Image* ItemBack() const;
    Image* ItemIcon() const;
    Text* CountLabel() const;

    void OnPointerClick(PointerEventData& eventData) override;
    CallbackList<PointerEventData&> OnPointerClickEvent;

    // "itemIcon", "itemBack", "countLabel": paths below the slot.
    const FieldTable& Fields() const override;

private:
    Ref<Image> itemIcon;
    const ItemData* _itemData = nullptr;
    Ref<Image> itemBack;
    Ref<Text> countLabel;
};
