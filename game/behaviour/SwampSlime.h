#pragma once
// A slime that leaves a slowing puddle each time it uses its weapon. It follows the weapon the
// actor holds now and every later one, since the actor's weapon is made when its items are first
// equipped, after this behaviour was enabled.

#include "engine/core/Connection.h"
#include "game/behaviour/Slime.h"

class ItemData;
class Weapon;

class SwampSlime : public Slime {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The puddle at the slime's position.
    virtual void CreateDot();

protected:
    // A bullet of `data` at the slime, fired by it; nothing while the definition is not loaded.
    void CreateBulletHere(const ItemData* data);

private:
    void OnWeaponChange(Weapon* weapon);
    // Moves the subscription to `weapon`'s uses (none for nullptr).
    void Follow(Weapon* weapon);

    Connection _weaponChangeConnection;  // to the actor's weapon changes, while enabled
    Connection _useConnection;           // to the uses of the weapon it follows
};
