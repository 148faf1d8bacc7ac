#pragma once
// Makes the weapon, animation and combat-marker components known to templates.

class WeaponComponents {
public:
    static void Register();
};
