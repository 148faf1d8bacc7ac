#pragma once
// The bullet kind a weapon fires: what its own item consumes, or nullptr when it has none.

class ItemData;
class Weapon;

struct WeaponAmmo {
    static const ItemData* Of(const Weapon& weapon);
};
