#pragma once
// One cell of an inventory window: the item at one grid position (or nothing), with its icon,
// stack count, equipped marker, a remove button and, in the quick-switch row, its key number.
// The window that made the slot wires its button, its remove button and its pointer events; the
// slot reports the pointer through its five events and moves items between slots.

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class Button;
class GameObject;
class Image;
class InventoryUI;
class Inventory;
class Item;
class Text;

class InventorySlotUI final : public Component,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler {
public:
    Item* GetItem() const;
    // Shows the item (or an empty slot): icon, stack count above one, remove button clickable
    // only for an item that may be thrown away, equipped marker; then the background colour.
    void SetItem(Item* item);
    InventoryUI* InventoryUi() const;
    void SetInventoryUi(InventoryUI* window);
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    // Green for an equipped item, the slot's own colour otherwise.
    void UpdateColor();
    // The colour of the background when no equipped item is shown (white, unless the window
    // marks the slot apart).
    void SetNormalColor(Color color);
    void SetBackColor(Color color);
    Color BackColor() const;
    // Toggles the equipped flag of an item that can be equipped.
    void Equip();
    // Throws the item away (it is taken off first).
    void Remove();
    // During a drag the stack count and the remove button are put away; false hides them,
    // true brings back what the item shows.
    void ShowNoDragElements(bool flag);
    // The starting tool and equipped items are never thrown away.
    static bool CanRemove(const Item* item);

    // Exchanges this slot's item with `otherSlot`'s: the other's item comes here, this one's goes there.
    void Swap(InventorySlotUI& otherSlot);
    // Takes `item` out of `from`'s inventory without taking it off, puts it into `to`'s at `to`'s
    // position, shows it there and empties `from`; then both inventories tell their listeners.
    static void MoveItemToSlot(Item* item, InventorySlotUI& from, InventorySlotUI& to);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    CallbackList<PointerEventData&> OnBeginDragEvent;
    CallbackList<PointerEventData&> OnDragEvent;
    CallbackList<PointerEventData&> OnEndDragEvent;
    CallbackList<PointerEventData&> OnPointerEnterEvent;
    CallbackList<PointerEventData&> OnPointerExitEvent;

    Image* IconImage() const;
    Text* StackLabel() const;
    Button* Btn() const;
    Image* BackImage() const;
    Button* RemoveButton() const;
    GameObject* EquippedImage() const;
    Text* SwitchListNum() const;

    // "iconImage", "stackLabel", "btn", "backImage", "removeButton", "equippedImage",
    // "switchListNum": paths below the slot; each may be left out.
    const FieldTable& Fields() const override;

private:
    Inventory* StorageOf() const;

    Ref<Item> _item;
    Ref<InventoryUI> _inventoryUi;
    int _order = -1;
    Ref<Image> iconImage;
    Ref<Text> stackLabel;
    Ref<Button> btn;
    Ref<Image> backImage;
    Ref<Button> removeButton;
    Ref<GameObject> equippedImage;
    Ref<Text> switchListNum;
    Color _normalColor = Color::White();
};
