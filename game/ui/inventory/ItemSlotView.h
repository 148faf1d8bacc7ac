#pragma once
// How a slot shows an inventory entry, shared by the inventory grid and the HUD's quick bar: the
// icon with the item's sprite (hidden without an item), the stack count when more than one piece
// is held, and the equipped marker.

class GameObject;
class Image;
class Item;
class Text;

namespace ItemSlotView {
void Show(const Item* item, Image* icon, Text* stackLabel, GameObject* equippedMarker);
}
