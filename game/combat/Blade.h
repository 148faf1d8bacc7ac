#pragma once
// The trigger under a melee weapon that touches what the weapon strikes (a tongue, a blade's
// edge): every contact it has is handed to the nearest MeleeWeapon above it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MeleeWeapon;

class Blade : public Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;

private:
    void Forward(Collider2D& other);

    Ref<MeleeWeapon> _weapon;
};
