#pragma once
// Fights only with what is shot at its wielder: its bullet holder (a child when made, moved beside
// the wielder when equipped) catches enemy bullets, which change sides and circle the wielder;
// once it holds more than maxBullets they are all thrown back outward at once, and whatever it
// holds is thrown when the weapon is taken off. Its attack moment does nothing.

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/combat/Weapon.h"

class BulletHolder;

class TelekinesisWeapon : public Weapon {
public:
    // Finds its holder among its children; its use sound plays on a throw, not on each attack.
    void Awake() override;
    // Sets the holder up around the wielder (follows its weapon hand, catching, gone with its death).
    void SetOwner(VexCore::Person* wielder) override;
    void Update() override;
    void OnUnequip() override;
    void OnDestroy() override;
    // Template fields: those of Weapon, and "maxBullets".
    const FieldTable& Fields() const override;

    // Throws every held bullet outward from the wielder and empties the holder.
    void Release();
    BulletHolder* Holder() const;
    // Bullets thrown back since it was equipped.
    int ThrownCount() const { return _thrown; }

    int maxBullets = 6;

private:
    void DestroyHolder();

    Ref<BulletHolder> _bulletHolder;
    Connection _deathConnection;
    int _thrown = 0;
};
