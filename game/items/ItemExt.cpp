// The item helpers of Ext.
#include "game/frame/Ext.h"

#include "game/frame/Events.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

bool Ext::NeedUnequip(const Item& current, const Item& newItem) {
    if (!current.Data() || !newItem.Data()) return false;
    const std::vector<ItemType>& currentTypes = current.Data()->type;
    const std::vector<ItemType>& newTypes = newItem.Data()->type;
    // A new weapon displaces an item that shares any kind with it, so a sword replaces a bow
    // through weapon. Other gear needs the full match below: a helmet and boots share only armor
    // and stay on together.
    if (std::find(newTypes.begin(), newTypes.end(), ItemType::weapon) != newTypes.end())
        return ContainsOneOrMore<ItemType>(currentTypes, newTypes);
    return ContainsAll<ItemType>(currentTypes, newTypes);
}

Events::MessageEvent Ext::ToMessageEvent(const Item& item) {
    return Events::MessageEvent{item.Data() ? item.Data()->icon : nullptr, item.stack};
}
