#include "game/combat/Blade.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/MeleeWeapon.h"

void Blade::Awake() { _weapon = GetComponentInParent<MeleeWeapon>(); }

// Stays count too: a tongue that grows over an actor it already overlaps reaches it only then.
void Blade::OnTriggerEnter2D(Collider2D& other) { Forward(other); }

void Blade::OnTriggerStay2D(Collider2D& other) { Forward(other); }

void Blade::Forward(Collider2D& other) {
    if (!_weapon) _weapon = GetComponentInParent<MeleeWeapon>();
    if (MeleeWeapon* weapon = _weapon.Get()) weapon->ProcessCollision(other.gameObject());
}
