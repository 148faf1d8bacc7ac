#pragma once
// A slot that shows one item definition (not an inventory entry): its icon on a background, an
// optional count text, and a click event. The crafting window lists craftable kinds with it,
// the item information window its upgrades, the skin window its skins. Slots come from the pool
// "ItemSlot", so whoever takes one sets everything it shows and its click handler again.

#include <string>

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
    // Stores the definition; a definition (not null) also puts its sprite on the icon.
    void SetItem(const ItemData* itemData);
    // The icon's sprite (null when there is no icon image).
    const Sprite* Icon() const;
    void SetIcon(const Sprite* sprite);
    // Shows the count text with `text`.
    void SetCount(const std::string& text);
    // Scales the icon uniformly to deltaScale / the height of its sprite's bounds, so that icons
    // of different sizes fill the same height. Nothing without an icon sprite.
    void FitIconOnSlot(float deltaScale);

    // Raises OnPointerClickEvent.
    void OnPointerClick(PointerEventData& eventData) override;

    // "itemIcon", "itemBack", "countLabel": paths below the slot.
    const FieldTable& Fields() const override;

    Ref<Image> itemIcon;
    Ref<Image> itemBack;
    Ref<Text> countLabel;
    CallbackList<PointerEventData&> OnPointerClickEvent;

private:
    const ItemData* _itemData = nullptr;  // definitions live as long as the game
};
