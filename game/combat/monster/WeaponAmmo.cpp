/*
 * Follows the weapon's item to its data and on to the consumed item, giving nullptr if a link is
 * absent.
 */
#include "game/combat/monster/WeaponAmmo.h"

#include "game/combat/Weapon.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

const ItemData* WeaponAmmo::Of(const Weapon& weapon) {
    const ItemData* data = weapon.item ? weapon.item->Data() : nullptr;
    return data ? data->consumeItem.itemData : nullptr;
}
