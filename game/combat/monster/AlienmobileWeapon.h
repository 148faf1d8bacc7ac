#pragma once
// A gun with several muzzles: each use leaves one bullet at every ShootAnchor among the owner's
// children, facing along that muzzle; each bullet's own clip launches it ("StartEvent").

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/Pistol.h"

class ShootAnchor;

class AlienmobileWeapon : public Pistol {
public:
    // Collects the owner's muzzles, in the order of its children.
    void OnEquip() override;
    void useLogic(VexCore::Person& wielder) override;

    const std::vector<Ref<ShootAnchor>>& ShootAnchors() const { return _shootAnchors; }

private:
    std::vector<Ref<ShootAnchor>> _shootAnchors;
};
