#pragma once
// Makes the hero's special weapons and their parts known to templates.

class HeroWeaponComponents {
public:
    static void Register();
};
