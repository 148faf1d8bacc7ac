/*
 * Lends a minion to a master and takes it back. Awake has to run before SetOwner, which otherwise
 * finds no minion and only stores the master.
 */
#include "game/entities/Owner.h"

#include "engine/core/GameObject.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/GoFabric.h"

void Owner::Awake() {
    VexCore::Person* minion = GetComponent<VexCore::Person>();
    _minion = minion;
    if (!minion) return;
    // Read before SetOwner overwrites the team, so that RemoveOwner can restore it.
    _defaultTeam = minion->statusList.Team();
    minion->canDropLoot = false;
}

void Owner::SetOwner(VexCore::Person* owner) {
    _owner = owner;
    VexCore::Person* minion = _minion.Get();
    if (!minion) return;
    minion->SetOwner(owner);
    // A null master clears the minion's owner but leaves its team as it is; RemoveOwner is what
    // restores that.
    if (!owner) return;
    minion->SetTeam(owner->statusList.Team());
    // The player sees how far each of the hero's helpers reaches.
    if (Ext::IsHero(*owner))
        if (GoFabric* fabric = GoFabric::TryInstance()) fabric->AttachAtkDstIndicator(*minion);
}

VexCore::Person* Owner::GetOwner() const { return _owner.Get(); }

void Owner::RemoveOwner() {
    if (VexCore::Person* minion = _minion.Get()) {
        minion->SetTeam(_defaultTeam);
        minion->SetOwner(nullptr);
    }
    _owner.Reset();
    GameObject::Destroy(this);
}
